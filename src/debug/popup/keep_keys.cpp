/*
 * Accepts key events on the popup's behalf, leaving the cancel action and all non-key events
 * untouched.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/popup/keep_keys.h"

namespace game {

void keep_keys(engine::ui::Control& popup, const engine::ui::UiEvent& event) {
  if (event.type == engine::ui::UiEvent::Type::KEY && !event.is_action(engine::ui::UiAction::CANCEL)) {
    popup.accept_event();
  }
}

}  // namespace game

#endif
