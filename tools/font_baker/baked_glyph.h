#pragma once
// One glyph as the baker keeps it: a 1-bit bitmap cropped to its ink, where it sits
// relative to the pen, and where the packer put it in the atlas.

#include <cstdint>
#include <vector>

namespace font_baker {

struct BakedGlyph {
  char32_t code = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> ink;  // width * height, 1 where a pixel is set
  int offset_x = 0;          // from the pen to the bitmap's left edge
  int offset_y = 0;          // from the top of the line to the bitmap's top edge
  int advance = 0;
  int atlas_x = 0;
  int atlas_y = 0;
};

struct BakedFont {
  int size = 0;
  int line_height = 0;
  int ascent = 0;
  char32_t fallback = U'?';
  std::vector<BakedGlyph> glyphs;  // in code point order
};

}  // namespace font_baker
