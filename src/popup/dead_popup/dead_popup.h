#pragma once
// The death summary, opened by the HUD shortly after the mage dies: the run's figures
// (time survived, coins earned, level reached, enemies defeated, waves completed,
// damage taken, and the deaths once there were several), the damage of each spell in
// the order the spells first dealt it (what the shield absorbed, for the shield), and
// the items held. When the run beat a best of its difficulty (wave, time or kills), a
// line above says so, with a fanfare the first time it is shown. The charts button
// swaps the figures for the run's charts and back. The game stays paused until a button leaves the run:
// continue goes on from the slot's last completed wave (a note names it), restart begins a new run in the
// same slot, menu goes back to the menu screen.

#include <memory>
#include <string>

#include "engine/core/value_json.h"
#include "engine/text/font_stack.h"
#include "engine/ui/separator.h"
#include "src/hud/hud_screen.h"
#include "src/popup/pause_popup/framed_screen.h"
#include "src/popup/run_charts/run_charts.h"

namespace game {

class DeadPopup : public FramedScreen, public HudScreen {
 public:
  static constexpr const char* SCENE = "src/popup/dead_popup/dead_popup";
  static constexpr engine::Color ROW_COLOR = engine::Color::rgba8(0xac, 0xaa, 0xaa);
  // The spell whose figure is the damage it absorbed.
  static constexpr const char* SHIELD = "shield";

  DeadPopup();

  // Pauses the game, builds the summary from the run log and shows it.
  void open() override;
  void _on_restart_button_pressed();
  void _on_menu_button_pressed();
  void _on_continue_button_pressed();
  void _on_charts_button_pressed();

  // The rows' font, chosen for the language at every opening.
  std::shared_ptr<const engine::FontStack> label_font;

  engine::ui::VBoxContainer* get_summary_container() const { return summary_container_; }
  engine::ui::VBoxContainer* get_spell_container() const { return spell_container_; }
  engine::ui::VBoxContainer* get_item_container() const { return item_container_; }
  engine::ui::Label* get_item_label() const { return item_label_; }
  // "New best wave!" and the like; hidden when the run beat no best.
  engine::ui::Label* get_best_label() const { return best_label_; }
  RunCharts* get_charts() const { return charts_; }
  engine::ui::HSeparator* get_item_separator() const { return h_separator_2_; }
  engine::ui::Label* get_continue_note() const { return continue_note_; }
  // The name and the value of a row of one of the parts; empty when there is no such row.
  static std::pair<std::string, std::string> row_texts(const engine::ui::VBoxContainer& part, size_t row);

 protected:
  void _place(bool portrait) override;

 private:
  void fill_bests();
  void place_best_label(bool portrait);
  void fill_summary();
  void fill_spells();
  void fill_items();
  void add_row(engine::ui::VBoxContainer& part, const std::string& name, const std::string& value);
  engine::ui::Label* add_heading(engine::ui::VBoxContainer& column, const char* name, const char* key);

  engine::ui::Label* best_label_;
  // The run whose bests were announced: the fanfare plays once per run.
  engine::Value announced_run_;
  engine::ui::BoxContainer* container_;
  engine::ui::VBoxContainer* left_container_;
  engine::ui::VBoxContainer* right_container_;
  engine::ui::VBoxContainer* summary_container_;
  engine::ui::HSeparator* h_separator_2_;
  engine::ui::Label* item_label_;
  engine::ui::VBoxContainer* item_container_;
  engine::ui::Label* spell_label_;
  engine::ui::VBoxContainer* spell_container_;
  RunCharts* charts_;
  BookButton* charts_button_;
  engine::ui::Label* continue_note_;
};

}  // namespace game
