#pragma once
// The one focus look of every button of the game: a ring in the focus colour over a
// dark inner ring, so that it shows on dark faces and light ones alike. It never reads
// as a chosen or toggled state, which screens show on the button's face instead. The
// default theme's focus frame (sliders, check buttons, inputs) has the same colour.

#include "engine/math/color.h"
#include "engine/ui/panel.h"

namespace game::focus_look {

inline constexpr const char* FRAME = "assets/ui/hud/focus_frame.png";
inline constexpr engine::Color COLOR = engine::Color::rgba8(0xe8, 0xd4, 0x8c);

// A hidden frame, a child of `button` above what it holds so far; the button places it.
engine::ui::Panel* add_frame(engine::ui::Control& button);

}  // namespace game::focus_look
