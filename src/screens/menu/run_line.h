#pragma once
// The face of a run's button on the records screen: the date and the difficulty with
// the icons of the run's top three spells by damage, and under them its wave, time,
// kills and level (and the game speed of a slower run), 6 pixels in from both sides.

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/math/color.h"
#include "engine/ui/margin_container.h"

namespace game {

class RunLine : public engine::ui::MarginContainer {
 public:
  static constexpr size_t TOP_SPELLS = 3;

  // `entry`: a checked run history entry; `width`: the button's.
  RunLine(const engine::Value& entry, engine::Color color, float width);
  // For the button's new width.
  void set_width(float width);

  // "2027-01-02 15:30  Hard", "Wave 5, 12:34, 120 kills, level 4" and, for a slower
  // run, "70 % speed", in the current language.
  static std::vector<std::string> texts(const engine::Value& entry);
  // The ids of the spells that dealt the most damage, largest first.
  static std::vector<std::string> top_spells(const engine::Value& entry);
};

}  // namespace game
