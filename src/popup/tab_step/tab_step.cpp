/*
 * Turns a press of either step key into the index of the neighbouring tab: with four tabs, next
 * from 2 gives 3, while next from 3 is marked handled and gives nothing.
 */
#include "src/popup/tab_step/tab_step.h"

#include "engine/input/input.h"

namespace game {

std::optional<int> stepped_tab(const engine::InputEvent& event, int current, int count) {
  const engine::InputMap& map = engine::Input::current()->get_input_map();
  const int step = map.event_is_action_pressed(event, "ui_select_next")   ? 1
                   : map.event_is_action_pressed(event, "ui_select_prev") ? -1
                                                                          : 0;
  if (step == 0) return std::nullopt;
  event.mark_handled();
  const int tab = current + step;
  if (tab < 0 || tab >= count) return std::nullopt;
  return tab;
}

}  // namespace game
