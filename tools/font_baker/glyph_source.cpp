/*
 * Loads a font at one pixel size and turns each requested character into a cropped bitmap with its
 * metrics. read_glyphs() picks the size first, because the ascent it yields is what crop()
 * measures vertical offsets from.
 */
#include "tools/font_baker/glyph_source.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace font_baker {
namespace {

int round_26_6(FT_Pos v) {
  // FreeType gives these metrics in 1/64 pixel: 96 is 1.5 and rounds to 2.
  return int(std::lround(double(v) / 64.0));
}

bool select_size(FT_Face face, int pixel_size) {
  if (FT_IS_SCALABLE(face)) return FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixel_size)) == 0;
  // Fixed strikes cannot be scaled, so the height must match exactly.
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    if (face->available_sizes[i].height == pixel_size) return FT_Select_Size(face, i) == 0;
  }
  return false;
}

bool pixel_set(const FT_Bitmap& bitmap, unsigned x, unsigned y) {
  // The pitch can be negative, so y is made signed before multiplying.
  const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
  // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x / 8] >> (7 - x % 8)) & 1;
  return row[x] >= 128;  // gray bitmaps are thresholded, never blended
}

// The glyph cropped to the rows and columns that have ink; blank glyphs keep no bitmap.
BakedGlyph crop(char32_t code, const FT_GlyphSlot slot, int ascent) {
  const FT_Bitmap& bm = slot->bitmap;
  BakedGlyph g;
  g.code = code;
  g.advance = round_26_6(slot->advance.x);
  // The box starts inside out, so the first inked pixel sets all four edges and x1 stays -1
  // without ink.
  int x0 = int(bm.width), y0 = int(bm.rows), x1 = -1, y1 = -1;
  for (unsigned y = 0; y < bm.rows; ++y) {
    for (unsigned x = 0; x < bm.width; ++x) {
      if (!pixel_set(bm, x, y)) continue;
      x0 = std::min(x0, int(x));
      x1 = std::max(x1, int(x));
      y0 = std::min(y0, int(y));
      y1 = std::max(y1, int(y));
    }
  }
  // A blank glyph such as a space still carries its advance.
  if (x1 < 0) return g;
  g.width = x1 - x0 + 1;
  g.height = y1 - y0 + 1;
  g.offset_x = slot->bitmap_left + x0;
  // With ascent 12, bitmap_top 9 and one empty row on top, the ink starts 12 - 9 + 1 = 4 pixels
  // below the line's top.
  g.offset_y = ascent - slot->bitmap_top + y0;
  g.ink.resize(size_t(g.width) * g.height);
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) g.ink[size_t(y) * g.width + x] = pixel_set(bm, x0 + x, y0 + y);
  }
  return g;
}

}  // namespace

std::optional<BakedFont> read_glyphs(const std::string& font_path, int pixel_size,
                                     const std::set<char32_t>& codes) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return std::nullopt;
  FT_Face face = nullptr;
  std::optional<BakedFont> result;
  if (FT_New_Face(library, font_path.c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "cannot open font %s\n", font_path.c_str());
  } else if (!select_size(face, pixel_size)) {
    std::fprintf(stderr, "font %s has no %d px size\n", font_path.c_str(), pixel_size);
  } else {
    BakedFont font;
    font.size = pixel_size;
    font.ascent = round_26_6(face->size->metrics.ascender);
    font.line_height = font.ascent - round_26_6(face->size->metrics.descender);
    // The set iterates in ascending order, which gives BakedFont its code point order.
    for (char32_t code : codes) {
      if (FT_Get_Char_Index(face, code) == 0) continue;
      if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) continue;
      font.glyphs.push_back(crop(code, face->glyph, font.ascent));
    }
    // U+FFFD serves as fallback just when it was both requested and present in the font.
    font.fallback = FT_Get_Char_Index(face, 0xFFFD) != 0 && codes.count(0xFFFD) ? 0xFFFD : U'?';
    result = std::move(font);
  }
  // The face belongs to the library, so it is released first; it is still null if opening failed.
  if (face) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return result;
}

}  // namespace font_baker
