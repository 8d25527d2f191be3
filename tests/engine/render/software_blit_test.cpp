/*
 * Holds the headless canvas to SDL's software renderer byte for byte. Each test gives both outputs
 * the same random background, draws the same thing once through the canvas and once through SDL,
 * flushes both and compares the raw memory. One test copies textures through nested loops of tint,
 * blend mode, place, source, scale and mirroring; the other fills rectangles.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "engine/render/canvas.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Narrower than the largest copy: 24 * 9 / 4 = 54 columns from x -5 run past both the left and the
// right edge.
constexpr int W = 48, H = 40;

// Random colours with runs of clear, opaque and translucent texels.
Image picture(std::mt19937& random) {
  Image image{24, 20, std::vector<uint8_t>(24 * 20 * 4)};
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    // Clear texels get random colours too, so a colour that leaks through zero alpha would show.
    for (int c = 0; c < 3; ++c) image.rgba[i + size_t(c)] = uint8_t(random());
    // Texels 0 to 4 are clear, 5 to 9 opaque, 10 to 14 translucent, and so on. The count runs on
    // over row ends, and as 24 is no multiple of 15 the next row starts elsewhere in the pattern:
    // texel 24 is opaque.
    const size_t run = i / 4 / 5 % 3;
    // The last branch gives 1 to 254, so a translucent texel is never quite clear or opaque.
    image.rgba[i + 3] = run == 0 ? 0 : run == 1 ? 255 : uint8_t(1 + random() % 254);
  }
  return image;
}

// SDL's own software renderer on a surface of its own, the reference.
struct Reference {
  // Must stay declared before the renderer, whose initialiser reads it. If either creation fails,
  // sdl is null, which the tests assert on.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  ~Reference() {
    // The renderer draws into the surface, so it goes first.
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
};

// The headless canvas blits pictures into memory itself; every byte, alpha included,
// must be what SDL's software renderer makes of the same copy: tinted or not, mixed
// or added, mirrored either way, scaled up and down, whole pictures and parts, clipped
// on every side.
TEST(SoftwareBlitTest, HeadlessCanvasMatchesSdlSoftwareRenderer) {
  // A fixed seed repeats the same picture and backgrounds in each run, so a failure can be
  // reproduced.
  std::mt19937 random(5);
  std::unique_ptr<HeadlessRenderer> headless = HeadlessRenderer::create({W, H});
  ASSERT_NE(headless, nullptr);
  ASSERT_NE(headless->memory_output(), nullptr);
  Reference reference;
  ASSERT_NE(reference.sdl, nullptr);
  const Texture texture(picture(random));
  // An SDL texture belongs to the renderer that made it, so the reference needs its own copy of
  // the texels.
  SDL_Texture* copy = SDL_CreateTexture(reference.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        texture.get_width(), texture.get_height());
  ASSERT_NE(copy, nullptr);
  SDL_UpdateTexture(copy, nullptr, texture.image().rgba.data(), texture.get_width() * 4);

  // Plain white, faded white, coloured, coloured and faded, fully clear, and a red of 254: one
  // step from white, which must still count as a tint.
  const uint8_t tints[][4] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 50, 255},
                              {10, 20, 30, 40},     {255, 255, 255, 0},   {254, 255, 255, 255}};
  // In turn over the left and top edges, right and bottom, inside at scale 1, right and top, left
  // and bottom. Some shrunken copies miss the output altogether: 12 columns from x -20 end at -8,
  // and nothing may change.
  const int corners[][2] = {{-5, -7}, {30, 25}, {10, 3}, {40, -12}, {-20, 30}};
  const SDL_Rect sources[] = {{0, 0, 24, 20}, {3, 4, 13, 9}};
  // The output's width and height as fractions of the source's: unscaled, larger, smaller.
  const int scales[][4] = {{1, 1, 1, 1}, {9, 4, 3, 2}, {1, 2, 1, 3}};
  auto* mine = static_cast<uint8_t*>(headless->memory_output()->pixels);
  auto* theirs = static_cast<uint8_t*>(reference.surface->pixels);
  // Comparing one flat run of bytes relies on rows without padding, 48 * 4 = 192 bytes each, in
  // both surfaces.
  const size_t bytes = size_t(W) * H * 4;
  Canvas& canvas = headless->canvas();
  for (const uint8_t* tint : tints) {
    const Color color(tint[0] / 255.0f, tint[1] / 255.0f, tint[2] / 255.0f, tint[3] / 255.0f);
    for (BlendMode mode : {BlendMode::MIX, BlendMode::ADD}) {
      for (const auto& corner : corners) {
        for (const SDL_Rect& source : sources) {
          for (const int* scale : scales) {
            // Integer division drops fractions, so the 13 x 9 part becomes 29 x 13 enlarged and 6
            // x 3 shrunk, ratios that are not exact.
            const SDL_Point out{source.w * scale[0] / scale[1], source.h * scale[2] / scale[3]};
            // The two low bits are SDL's flip flags, so 0 to 3 covers none, horizontal, vertical
            // and both.
            for (int flip = 0; flip < 4; ++flip) {
              // A new background for each copy, alpha included, makes the blending with what lies
              // below part of the comparison.
              for (size_t i = 0; i < bytes; ++i) mine[i] = uint8_t(random());
              std::memcpy(theirs, mine, bytes);

              Rect2 dest{float(corner[0]), float(corner[1]), float(out.x), float(out.y)};
              // The canvas mirrors through a negative size taken from the far edge: x 10 and width
              // 24 become x 34 and width -24, the same columns reversed. SDL gets the upright
              // rectangle and a flag instead.
              if (flip & SDL_FLIP_HORIZONTAL)
                dest = {dest.position.x + dest.size.x, dest.position.y, -dest.size.x, dest.size.y};
              if (flip & SDL_FLIP_VERTICAL)
                dest = {dest.position.x, dest.position.y + dest.size.y, dest.size.x, -dest.size.y};
              canvas.begin_item({}, {}, Color());
              canvas.set_blend_mode(mode);
              canvas.draw_texture_rect_region(
                  texture, dest, Rect2(float(source.x), float(source.y), float(source.w), float(source.h)),
                  color);
              canvas.flush();

              SDL_SetTextureColorMod(copy, tint[0], tint[1], tint[2]);
              SDL_SetTextureAlphaMod(copy, tint[3]);
              SDL_SetTextureBlendMode(copy, mode == BlendMode::ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
              const SDL_Rect to{corner[0], corner[1], out.x, out.y};
              SDL_RenderCopyEx(reference.sdl, copy, &source, &to, 0.0, nullptr, SDL_RendererFlip(flip));
              // SDL queues its render commands; the surface could still hold the bare background
              // without this.
              SDL_RenderFlush(reference.sdl);

              // Both pointers reach the end when all bytes agree. The message is built only on a
              // failure, so they are not read past the end. Byte 200 would be the red of pixel 50:
              // column 2 of row 1.
              const auto [a, b] = std::mismatch(mine, mine + bytes, theirs);
              EXPECT_TRUE(a == mine + bytes)
                  << "tint " << int(tint[0]) << "," << int(tint[1]) << "," << int(tint[2]) << ","
                  << int(tint[3]) << " add " << (mode == BlendMode::ADD) << " flip " << flip << " size "
                  << out.x << "x" << out.y << " at " << corner[0] << "," << corner[1] << ": byte "
                  << (a - mine) << " is " << int(*a) << ", SDL gives " << int(*b);
            }
          }
        }
      }
    }
  }
  // Has to happen while the renderer lives, because destroying a renderer frees its textures as
  // well.
  SDL_DestroyTexture(copy);
}

// Filled rectangles at whole pixels, opaque, translucent and clear, inside the output
// and over each of its edges, as SDL's software renderer draws the same two triangles.
TEST(SoftwareBlitTest, HeadlessFilledRectanglesMatchSdlSoftwareRenderer) {
  std::mt19937 random(9);
  std::unique_ptr<HeadlessRenderer> headless = HeadlessRenderer::create({W, H});
  ASSERT_NE(headless, nullptr);
  Reference reference;
  ASSERT_NE(reference.sdl, nullptr);
  // Geometry without a texture takes the renderer's draw blend mode, which by default overwrites
  // instead of blending.
  SDL_SetRenderDrawBlendMode(reference.sdl, SDL_BLENDMODE_BLEND);
  const SDL_Color colors[] = {{200, 100, 50, 255}, {200, 100, 50, 130}, {9, 240, 77, 1}, {255, 255, 255, 0}};
  // The last rectangle reaches one pixel past the output on all four sides.
  const SDL_Rect rects[] = {
      {3, 2, 37, 31}, {-4, 5, 10, 6}, {40, 30, 20, 20}, {5, -9, 7, 12}, {-1, -1, W + 2, H + 2}};
  auto* mine = static_cast<uint8_t*>(headless->memory_output()->pixels);
  auto* theirs = static_cast<uint8_t*>(reference.surface->pixels);
  const size_t bytes = size_t(W) * H * 4;
  Canvas& canvas = headless->canvas();
  for (const SDL_Color& c : colors) {
    for (const SDL_Rect& r : rects) {
      for (size_t i = 0; i < bytes; ++i) mine[i] = uint8_t(random());
      std::memcpy(theirs, mine, bytes);

      canvas.begin_item({}, {}, Color());
      canvas.draw_rect(Rect2(float(r.x), float(r.y), float(r.w), float(r.h)),
                       Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f));
      canvas.flush();

      const float x0 = float(r.x), y0 = float(r.y), x1 = float(r.x + r.w), y1 = float(r.y + r.h);
      const SDL_Vertex corners[] = {
          {{x0, y0}, c, {}}, {{x1, y0}, c, {}}, {{x1, y1}, c, {}}, {{x0, y1}, c, {}}};
      // Two triangles that share the diagonal from the top left to the bottom right corner.
      const int indices[] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(reference.sdl, nullptr, corners, 4, indices, 6);
      SDL_RenderFlush(reference.sdl);

      const auto [a, b] = std::mismatch(mine, mine + bytes, theirs);
      EXPECT_TRUE(a == mine + bytes) << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b) << ","
                                     << int(c.a) << " rect " << r.x << "," << r.y << " " << r.w << "x" << r.h
                                     << ": byte " << (a - mine) << " is " << int(*a) << ", SDL gives "
                                     << int(*b);
    }
  }
}

}  // namespace
}  // namespace engine
