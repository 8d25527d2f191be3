/*
 * Tries square limits of 64, 128 and so on, laying all glyphs out afresh each time, until the
 * shelves fit.
 */
#include "tools/font_baker/atlas_packer.h"

#include <algorithm>

namespace font_baker {
namespace {

constexpr int kPadding = 1;

// Packs into shelves of the given width; the height used.
int pack_shelves(std::vector<BakedGlyph*>& order, int width) {
  int x = kPadding, y = kPadding, shelf = 0;
  for (BakedGlyph* g : order) {
    // Blank glyphs take no room and keep their default position.
    if (g->width == 0) continue;
    if (x + g->width + kPadding > width) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    g->atlas_x = x;
    g->atlas_y = y;
    x += g->width + kPadding;
    shelf = std::max(shelf, g->height);
  }
  return y + shelf + kPadding;
}

}  // namespace

bool pack_glyphs(std::vector<BakedGlyph>& glyphs, int max_side, AtlasSize& size) {
  std::vector<BakedGlyph*> order;
  for (BakedGlyph& g : glyphs) order.push_back(&g);
  // Tallest first, so a shelf's first glyph sets its height. Sorting pointers leaves the caller's
  // glyph order alone, and the stable sort keeps equal heights in that order.
  std::stable_sort(order.begin(), order.end(),
                   [](const BakedGlyph* a, const BakedGlyph* b) { return a->height > b->height; });
  for (int width = 64; width <= max_side; width *= 2) {
    const int height = pack_shelves(order, width);
    if (height <= width) {
      size = {width, height};
      return true;
    }
  }
  return false;
}

}  // namespace font_baker
