/*
 * Builds an RGBA image from rows of characters in two passes: the first finds the widest row, the
 * second writes the palette colours.
 */
#include "engine/render/pixel_art.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

Image image_from_rows(std::initializer_list<std::string_view> rows, const Palette& palette) {
  Image image;
  image.height = int(rows.size());
  for (std::string_view row : rows) image.width = std::max(image.width, int(row.size()));
  // Zero fill makes every pixel transparent, so skipped characters and short rows need no writing.
  image.rgba.assign(size_t(image.width) * size_t(image.height) * 4, 0);
  int y = 0;
  for (std::string_view row : rows) {
    for (size_t x = 0; x < row.size(); ++x) {
      const char key = row[x];
      if (key == '.' || key == ' ') continue;
      auto it = palette.find(key);
      if (it == palette.end()) {
        log_error("Unknown pixel colour: " + std::string(1, key));
        continue;
      }
      const uint32_t rgba = it->second.to_rgba32();
      uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + x) * 4];
      // Red is the top byte of the packed value: 0xFF800040 is stored as 255, 128, 0, 64, whatever
      // the machine's byte order.
      p[0] = uint8_t(rgba >> 24);
      p[1] = uint8_t(rgba >> 16);
      p[2] = uint8_t(rgba >> 8);
      p[3] = uint8_t(rgba);
    }
    ++y;
  }
  return image;
}

}  // namespace engine
