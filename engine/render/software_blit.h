#pragma once
// Blits a picture (or fills a rectangle) straight into RGBA pixels in memory (the
// headless output), with SDL 2.26's own software arithmetic, so a frame is the same
// pixel for pixel as through SDL_RenderCopy, without its per-call set-up or its slow
// general paths for tinted or scaled pictures. Clear runs of the picture are skipped, opaque ones copied
// whole.

#include <cstdint>

#include "engine/render/canvas.h"

namespace engine {

class Texture;

// RGBA32 pixels (R, G, B, A bytes), rows `pitch` bytes apart.
struct PixelTarget {
  uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// A rectangle in whole texels or pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// How SDL would come to this blit. It mirrors a part of a picture through a copy in
// another channel order, and its untinted blend of such a copy rounds differently.
enum class BlitRoute { DIRECT, REORDERED_COPY };

// Copies `source` of `texture` unscaled with its top-left texel at (x, y), clipped to
// the target, tinted by `tint` (R, G, B, A from 0 to 255) and blended by `mode`.
// `source` must lie inside the picture.
void software_blit(const Texture& texture, PixelRect source, int x, int y, const uint8_t tint[4],
                   BlendMode mode, PixelTarget target, BlitRoute route = BlitRoute::DIRECT);

// Copies `source` scaled to fill `dest` (neither empty), sampled and blended as SDL's
// software renderer scales an unmirrored copy; otherwise as `software_blit`.
void software_blit_scaled(const Texture& texture, PixelRect source, PixelRect dest, const uint8_t tint[4],
                          BlendMode mode, PixelTarget target);

// Fills `rect`, clipped to the target, with `color` (R, G, B, A from 0 to 255) mixed
// over what is there, as SDL's software renderer fills a rectangle.
void software_fill_rect(PixelRect rect, const uint8_t color[4], PixelTarget target);

}  // namespace engine
