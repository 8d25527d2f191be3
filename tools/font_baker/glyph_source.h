#pragma once
// Reads glyphs from a font file through FreeType, at one pixel size, as 1-bit
// bitmaps: bitmap fonts (PCF, OTB) through their strike, outline fonts whose
// outlines lie on the pixel grid (Unifont) rendered monochrome, so nothing is
// antialiased.

#include <optional>
#include <set>
#include <string>

#include "tools/font_baker/baked_glyph.h"

namespace font_baker {

// The glyphs of `codes` that the font has, or nothing (with a message on stderr)
// when the file cannot be read at that size.
std::optional<BakedFont> read_glyphs(const std::string& font_path, int pixel_size,
                                     const std::set<char32_t>& codes);

}  // namespace font_baker
