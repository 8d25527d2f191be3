#pragma once
// Pictures from text: one string per row, one character per pixel, looked up in a
// palette ('.' and ' ' are transparent). Keeps small generated art readable in code.

#include <initializer_list>
#include <map>
#include <string_view>

#include "engine/io/png.h"
#include "engine/math/color.h"

namespace engine {

using Palette = std::map<char, Color>;

// Rows shorter than the widest are padded with transparency; characters missing
// from the palette are logged ("Unknown pixel colour: ") and left transparent.
Image image_from_rows(std::initializer_list<std::string_view> rows, const Palette& palette);

}  // namespace engine
