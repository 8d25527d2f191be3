#pragma once
// The charts of one run, from its run history entry: a bar for the damage of each of
// its top spells (the spell's icon, a bar in the icon's colour, the amount) and the
// line of its kills over its time. Shown by the death summary and the records screen;
// the bars and the line stand side by side, or stacked on a portrait screen.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"
#include "engine/render/texture.h"
#include "engine/text/font_stack.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"

namespace game {

class KillLine;

// The icon of the spell `id` ("light_ball"); null for a spell without one.
std::shared_ptr<const engine::Texture> spell_icon(const std::string& id);

class RunCharts : public engine::ui::BoxContainer {
 public:
  // The spells past these are in the summary's rows only.
  static constexpr size_t MAX_BARS = 8;

  explicit RunCharts(std::string name = "run_charts");

  // Builds the charts of `entry` (a checked history entry) with `font` for the texts.
  void show_run(const engine::Value& entry, const std::shared_ptr<const engine::FontStack>& font);
  void set_portrait(bool portrait);

  // The bars shown, largest first: spell id and damage.
  const std::vector<std::pair<std::string, double>>& get_bars() const { return bars_; }
  engine::ui::VBoxContainer* get_bar_container() const { return bar_container_; }
  KillLine* get_kill_line() const { return kill_line_; }

 private:
  void add_bar(const std::string& id, double amount, double largest,
               const std::shared_ptr<const engine::FontStack>& font);

  std::vector<std::pair<std::string, double>> bars_;
  engine::ui::Label* bar_heading_;
  engine::ui::VBoxContainer* bar_container_;
  engine::ui::Label* line_heading_;
  KillLine* kill_line_;
  engine::ui::Label* line_start_;
  engine::ui::Label* line_end_;
};

}  // namespace game
