#pragma once
// Places glyph bitmaps in an atlas: shelves of glyphs sorted by height, one pixel
// of clear space between neighbours so scaled or filtered drawing never bleeds.

#include <vector>

#include "tools/font_baker/baked_glyph.h"

namespace font_baker {

struct AtlasSize {
  int width = 0;
  int height = 0;
};

// Sets every glyph's atlas position. The width is the smallest power of two from
// 64 up that keeps the atlas no taller than wide; nothing when even `max_side` is
// too small.
bool pack_glyphs(std::vector<BakedGlyph>& glyphs, int max_side, AtlasSize& size);

}  // namespace font_baker
