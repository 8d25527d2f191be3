#pragma once
// The face of a save slot's button on the new game and continue screens: one row of
// the slot's difficulty (left), level and wave (centred) and played time (right), or
// the "Empty slot N" text (translated) for a slot that holds nothing, 8 pixels in from both sides.
// Texts too wide for one row of the button (a language of wide letters) take two:
// difficulty and level, then wave and time.

#include <array>
#include <string>

#include "engine/core/value.h"
#include "engine/math/color.h"
#include "engine/ui/margin_container.h"

namespace game {

class SlotLine : public engine::ui::MarginContainer {
 public:
  static constexpr int MARGIN = 8;
  static constexpr float SEPARATION = 4.0f;

  // `slot`: the slot's record (Persistent::get_slot_data); `width`: the button's.
  SlotLine(const engine::Value& slot, engine::Color color, float width);
  // The line of an empty slot; `index` counts from 0.
  SlotLine(int index, engine::Color color);

  // Difficulty, "LEVEL n", "WAVE n" and the time, in the current language.
  static std::array<std::string, 4> texts(const engine::Value& slot);
  static std::string empty_text(int index);
};

}  // namespace game
