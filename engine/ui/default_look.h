#pragma once
// The look the game's screens start from: the pixel frames of assets/ui over the
// built-in theme, and the interface font (Spleen 6x12, with Unifont for the scripts
// Spleen lacks). Paths are read through the texture store's root. A missing part is
// logged and left out; the result says whether everything loaded.

#include <memory>

#include "engine/text/font_stack.h"
#include "engine/ui/theme.h"

namespace engine::ui {

bool install_default_look(Theme& theme);
// Null, logged ("Cannot load interface font: " + folder), when no font loads.
std::shared_ptr<const FontStack> load_interface_font();

}  // namespace engine::ui
