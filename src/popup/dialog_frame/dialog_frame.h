#pragma once
// The frame of the small dialogs over the game and the menu: a dimmed backdrop over the
// whole screen and, in its middle, a panel holding a column that starts with a title.

#include "engine/ui/box_container.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace game {

struct DialogFrame {
  engine::ui::VBoxContainer* box;
  engine::ui::Label* title;
};

// Fills `dialog`; its rows go into `box`, under `title`.
DialogFrame add_dialog_frame(engine::ui::Control& dialog, int separation);

}  // namespace game
