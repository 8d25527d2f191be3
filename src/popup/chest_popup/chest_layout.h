#pragma once
// The nodes of the chest screen, built once under it: a backdrop that darkens the
// paused game, the chest in the middle of the visible area, the window (a framed
// cell with a little of the neighbouring icons showing, its middle marked) with the
// reel inside, and the panel that names the reward once it is found.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/animated_sprite.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace game {

class DataRecord;

struct ChestLayout {
  static constexpr const char* CHEST_SHEET = "assets/sprites/popup/chest_open.json";
  static constexpr float ICON_SIZE = 40.0f;

  explicit ChestLayout(engine::ui::Control& screen);

  // A reel cell of ICON_SIZE showing the record's icon at the largest whole scale
  // that fits, so the pixel art stays crisp.
  static std::unique_ptr<engine::ui::Control> make_icon(const DataRecord& record);

  // `kind` (what the reward became) may be empty: its line is left out.
  void show_reward(const std::string& kind, const std::string& name, const std::string& description);
  // The fonts of `language`.
  void apply_language(std::string_view language);

  engine::ui::Control* chest_container;
  engine::AnimatedSprite* chest_sprite;
  engine::ui::Control* slot_container;
  engine::ui::Control* row;
  engine::ui::Control* row_container;
  engine::ui::Control* reward;
  engine::ui::Label* reward_kind;
  engine::ui::Label* reward_name;
  engine::ui::Label* reward_description;
};

}  // namespace game
