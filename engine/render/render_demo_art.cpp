/*
 * Produces the demo's pictures without any image files. The tile sheet is computed pixel by pixel
 * from modular patterns and a fixed noise function, while the figures are written as character
 * rows. Two-frame sheets are made by joining equally sized images. Nothing depends on time or a
 * random source, so every run gives the same pixels.
 */
#include "engine/render/render_demo_art.h"

#include <cstdint>

#include "engine/render/pixel_art.h"

namespace engine::render_demo {
namespace {

// A cheap, repeatable noise value in 0..255 for a pixel.
int noise(int x, int y, int seed) {
  // Unsigned arithmetic wraps around on overflow, which the mixing relies on; signed integers
  // would make it undefined.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return int((h ^ (h >> 16)) & 0xff);
}

// Replaces the pixel, alpha included, without blending. There is no bounds check, so the caller
// must stay inside the image.
void put(Image& image, int x, int y, Color c) {
  const uint32_t v = c.to_rgba32();
  uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}

// Two frames of equal size, side by side.
Image side_by_side(const Image& a, const Image& b) {
  // Both images must have the same size: the loops below take their bounds from the first one
  // only, and a smaller second image would be read past its end.
  Image out{a.width + b.width, a.height,
            std::vector<uint8_t>(size_t(a.width + b.width) * size_t(a.height) * 4)};
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      for (int k = 0; k < 4; ++k) {
        out.rgba[(size_t(y) * size_t(out.width) + size_t(x)) * 4 + size_t(k)] =
            a.rgba[(size_t(y) * size_t(a.width) + size_t(x)) * 4 + size_t(k)];
        // The second frame starts one frame width to the right, so pixel (0, 0) of the second bat
        // frame lands at (15, 0).
        out.rgba[(size_t(y) * size_t(out.width) + size_t(x + a.width)) * 4 + size_t(k)] =
            b.rgba[(size_t(y) * size_t(b.width) + size_t(x)) * 4 + size_t(k)];
      }
    }
  }
  return out;
}

}  // namespace

Image tile_sheet() {
  Image image{48, 16, std::vector<uint8_t>(48 * 16 * 4)};
  const Color stone = Color::rgba8(74, 68, 88), light = Color::rgba8(92, 86, 108),
              dark = Color::rgba8(52, 47, 64);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Floor: four flagstones with dark joints and speckles.
      const bool joint = x % 8 == 7 || y % 8 == 7;
      const int n = noise(x, y, 1);
      // Joints win over speckles. Of the 256 noise values, 40 give a light speckle and 25 a dark
      // one.
      const Color floor = joint ? dark : n < 40 ? light : n > 230 ? dark : stone;
      put(image, x, y, floor);
      // Two diagonal strokes: one from (4, 2) down to (11, 9), the other branching off at (7, 7)
      // down to (3, 11). The rest equals the plain floor, so both tiles fit side by side.
      const bool crack = (x == y + 2 && x > 3 && x < 12) || (x == 14 - y && y > 6 && y < 12);
      put(image, 16 + x, y, crack ? dark : floor);
      // Wall: bricks, each row shifted by half a brick, lit from the top.
      const int row = y / 4;
      // Each row is three pixels of brick and one of mortar. Upright joints fall at x 7 and 15 in
      // even rows and at 3 and 11 in odd ones, so the pattern continues across neighbouring tiles.
      const bool mortar = y % 4 == 3 || (x + (row % 2) * 4) % 8 == 7;
      const Color brick = y % 4 == 0 ? Color::rgba8(150, 96, 80) : Color::rgba8(122, 74, 62);
      put(image, 32 + x, y,
          mortar                ? Color::rgba8(46, 34, 38)
          : noise(x, y, 2) < 30 ? Color::rgba8(104, 62, 52)
                                : brick);
    }
  }
  return image;
}

Image mage_sheet() {
  const Palette palette{{'h', Color::rgba8(58, 28, 92)},    {'H', Color::rgba8(112, 56, 168)},
                        {'s', Color::rgba8(240, 196, 160)}, {'e', Color::rgba8(30, 20, 40)},
                        {'r', Color::rgba8(24, 40, 96)},    {'R', Color::rgba8(52, 92, 200)},
                        {'y', Color::rgba8(236, 200, 64)},  {'w', Color::rgba8(132, 88, 48)},
                        {'o', Color::rgba8(120, 220, 255)}, {'b', Color::rgba8(60, 40, 30)}};
  const Image stand =
      image_from_rows({".......hh.......", "......hHHh......", ".....hHHHHh..o..", "....hHHHHHHh.w..",
                       "..hhhhhhhhhhhw..", ".....ssssss..w..", ".....seesse..w..", ".....ssssss..w..",
                       "....rRRRRRRr.w..", "...rRRRyyRRRrw..", "...rRRRRRRRRsw..", "...rRRRRRRRRrw..",
                       "....rRRRRRRr.w..", "....rRRRRRRr.w..", ".....bb..bb.....", ".....bb..bb....."},
                      palette);
  // The body sits one row lower than in the standing frame and the robe is one row shorter, while
  // the boots move apart on the same two rows. Alternating the frames makes the mage bob with its
  // feet on the ground.
  const Image step =
      image_from_rows({"................", ".......hh.......", "......hHHh...o..", ".....hHHHHh..w..",
                       "....hHHHHHHh.w..", "..hhhhhhhhhhhw..", ".....ssssss..w..", ".....seesse..w..",
                       ".....ssssss..w..", "....rRRRRRRr.w..", "...rRRRyyRRRrw..", "...rRRRRRRRRsw..",
                       "...rRRRRRRRRrw..", "....rRRRRRRr.w..", "....bb....bb....", "....bb....bb...."},
                      palette);
  return side_by_side(stand, step);
}

Image bat_sheet() {
  const Palette palette{
      {'W', Color::rgba8(96, 72, 120)}, {'k', Color::rgba8(40, 28, 48)}, {'r', Color::rgba8(240, 60, 60)}};
  // Blank rows pad both frames to 15x8, as joining them requires. The eyes are on the fourth row
  // in each, so only the wings seem to beat.
  const Image up =
      image_from_rows({"W.....k.k.....W", "WW....kkk....WW", "WWW..kkkkk..WWW", ".WWWkkrkrkkWWW.",
                       "..WWWkkkkkWWW..", "......kkk......", "...............", "..............."},
                      palette);
  const Image down =
      image_from_rows({"...............", "......k.k......", "......kkk......", "....kkrkrkk....",
                       "..WWWkkkkkWWW..", ".WWWW.kkk.WWWW.", "WWW.........WWW", "W.............W"},
                      palette);
  return side_by_side(up, down);
}

// A single 16x8 picture.
Image slime() {
  return image_from_rows({"......gggg......", "....ggGGGGgg....", "...gGGGGGGGGg...", "..gGGwGGGGwGGg..",
                          "..gGGkGGGGkGGg..", ".gGGGGGGGGGGGGg.", ".gGGGGGGGGGGGGg.", ".gggggggggggggg."},
                         {{'g', Color::rgba8(30, 110, 40)},
                          {'G', Color::rgba8(80, 200, 90)},
                          {'w', Color::rgba8(255, 255, 255)},
                          {'k', Color::rgba8(20, 30, 20)}});
}

// A single 10x11 picture; the lighter streak left of the middle is its highlight.
Image crystal() {
  return image_from_rows({"....cc....", "...cCCc...", "..cCWCCc..", "..cCWCCc..", ".cCCWCCCc.", ".cCCCCCCc.",
                          ".cCCCCCCc.", "..cCCCCc..", "..cCCCCc..", "...cCCc...", "....cc...."},
                         {{'c', Color::rgba8(30, 90, 160)},
                          {'C', Color::rgba8(90, 180, 240)},
                          {'W', Color::rgba8(230, 250, 255)}});
}

}  // namespace engine::render_demo
