#pragma once
// The developer popups take text: a key typed into them must not reach the game
// (the HUD opens the upgrade screen on "u", for one). Escape still closes them.

#include "engine/ui/control.h"

namespace game {

// Called from a popup's `_gui_input`: keeps every key but the cancel key from the game.
void keep_keys(engine::ui::Control& popup, const engine::ui::UiEvent& event);

}  // namespace game
