#pragma once
// Puts the pixel-art frames of assets/ui (made by tools/ui_art) into a theme: panels,
// the four button faces, the corner-bracket focus frame, text fields, bar fills and
// tooltips. All or nothing: when a picture is missing, "Cannot load interface frame: "
// and its path are logged, the theme keeps its flat looks, and the result is false.

#include <string>

#include "engine/ui/theme.h"

namespace engine::ui {

// `folder` is read through the texture store (relative to its root).
bool load_pixel_frames(Theme& theme, const std::string& folder = "assets/ui");

}  // namespace engine::ui
