/*
 * Scans an image once, appending the runs of its rows to one list and noting where each row
 * starts, so that row() can return a slice without searching.
 */
#include "engine/render/alpha_spans.h"

#include "engine/io/png.h"

namespace engine {
namespace {

enum class Coverage { CLEAR, OPAQUE, TRANSLUCENT };

Coverage coverage(uint8_t alpha) {
  return alpha == 0 ? Coverage::CLEAR : alpha == 255 ? Coverage::OPAQUE : Coverage::TRANSLUCENT;
}

}  // namespace

AlphaSpans::AlphaSpans(const Image& image) {
  row_starts_.reserve(size_t(image.height) + 1);
  for (int y = 0; y < image.height; ++y) {
    row_starts_.push_back(uint32_t(spans_.size()));
    // Points at the row's first alpha byte; steps of 4 then reach the next texels' alpha.
    const uint8_t* alpha = &image.rgba[size_t(y) * size_t(image.width) * 4 + 3];
    for (int x = 0; x < image.width;) {
      const int begin = x;
      const Coverage kind = coverage(alpha[size_t(x) * 4]);
      while (x < image.width && coverage(alpha[size_t(x) * 4]) == kind) ++x;
      if (kind != Coverage::CLEAR) {
        spans_.push_back({begin, x, kind == Coverage::OPAQUE ? Kind::OPAQUE : Kind::TRANSLUCENT});
      }
    }
  }
  // The closing entry gives the last row its end.
  row_starts_.push_back(uint32_t(spans_.size()));
}

}  // namespace engine
