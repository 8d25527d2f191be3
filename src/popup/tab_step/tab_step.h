#pragma once
// Stepping through a screen's tabs with the next and previous keys ("ui_select_next",
// "ui_select_prev"). The tabs do not wrap around.

#include <optional>

#include "engine/input/input_event.h"

namespace game {

// The tab `event` steps to from `current` among `count` tabs, or nothing when it is not a
// step key or steps past either end. A step key is marked handled even at an end, so that
// nothing behind the screen takes it.
std::optional<int> stepped_tab(const engine::InputEvent& event, int current, int count);

}  // namespace game
