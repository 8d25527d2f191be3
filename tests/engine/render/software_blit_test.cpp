#include "engine/render/software_blit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int W = 48, H = 40;

// Random colours with runs of clear, opaque and translucent texels.
Image picture(std::mt19937& random) {
  Image image{24, 20, std::vector<uint8_t>(24 * 20 * 4)};
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    for (int c = 0; c < 3; ++c) image.rgba[i + size_t(c)] = uint8_t(random());
    const size_t run = i / 4 / 5 % 3;
    image.rgba[i + 3] = run == 0 ? 0 : run == 1 ? 255 : uint8_t(1 + random() % 254);
  }
  return image;
}

// The same copy through SDL's software renderer and through the blit: every byte,
// alpha included, must agree, over random destinations and clipped on every side.
TEST(SoftwareBlitTest, MatchesSdlSoftwareRenderer) {
  std::mt19937 random(5);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  const Texture texture(picture(random));
  SDL_Texture* copy = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        texture.get_width(), texture.get_height());
  ASSERT_NE(copy, nullptr);
  SDL_UpdateTexture(copy, nullptr, texture.image().rgba.data(), texture.get_width() * 4);

  const uint8_t tints[][4] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 50, 255},
                              {10, 20, 30, 40},     {255, 255, 255, 0},   {254, 255, 255, 255}};
  const int corners[][2] = {{-5, -7}, {30, 25}, {10, 3}, {40, -12}, {-20, 30}};
  const PixelRect sources[] = {{0, 0, 24, 20}, {3, 4, 13, 9}};
  std::vector<uint8_t> mine(size_t(W) * H * 4);
  auto* theirs = static_cast<uint8_t*>(surface->pixels);
  for (const uint8_t* tint : tints) {
    for (BlendMode mode : {BlendMode::MIX, BlendMode::ADD}) {
      for (const auto& corner : corners) {
        for (const PixelRect& source : sources) {
          for (uint8_t& byte : mine) byte = uint8_t(random());
          std::memcpy(theirs, mine.data(), mine.size());
          SDL_SetTextureColorMod(copy, tint[0], tint[1], tint[2]);
          SDL_SetTextureAlphaMod(copy, tint[3]);
          SDL_SetTextureBlendMode(copy, mode == BlendMode::ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
          const SDL_Rect from{source.x, source.y, source.w, source.h};
          const SDL_Rect to{corner[0], corner[1], source.w, source.h};
          SDL_RenderCopy(sdl, copy, &from, &to);
          SDL_RenderFlush(sdl);
          software_blit(texture, source, corner[0], corner[1], tint, mode, {mine.data(), W, H, W * 4});
          const auto [a, b] = std::mismatch(mine.begin(), mine.end(), theirs);
          EXPECT_TRUE(a == mine.end())
              << "tint " << int(tint[0]) << "," << int(tint[1]) << "," << int(tint[2]) << "," << int(tint[3])
              << " add " << (mode == BlendMode::ADD) << " at " << corner[0] << "," << corner[1] << ": byte "
              << (a - mine.begin()) << " is " << int(*a) << ", SDL gives " << int(*b);
        }
      }
    }
  }
  SDL_DestroyTexture(copy);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
