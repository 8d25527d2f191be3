#include "engine/render/software_blit.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Four texels as bytes, as whole texels, and widened to 16 bits a channel, where
// every product of two bytes (and a byte times 256) fits.
using Bytes = uint8_t __attribute__((vector_size(16)));
using Texels = uint32_t __attribute__((vector_size(16)));
using Wide = uint16_t __attribute__((vector_size(32)));

uint32_t texel_at(const uint8_t* p, int i) {
  uint32_t texel;
  std::memcpy(&texel, p + i * 4, 4);
  return texel;
}

// The first n (under four) texels at p in the low lanes, each put in a lane of its own:
// a vector read of bytes just stored apart would stall.
Bytes load_few(const uint8_t* p, int n) {
  return Bytes(Texels{texel_at(p, 0), n > 1 ? texel_at(p, 1) : 0, n > 2 ? texel_at(p, 2) : 0, 0});
}

void store_few(uint8_t* p, Bytes v, int n) {
  const Texels t = Texels(v);
  const uint32_t texels[3] = {t[0], t[1], t[2]};
  std::memcpy(p, texels, 4);
  if (n > 1) std::memcpy(p + 4, texels + 1, 4);
  if (n > 2) std::memcpy(p + 8, texels + 2, 4);
}

// Runs `blend(texels, pixels)` over n texels four at a time, the last few in the low
// lanes of one more round, so every texel takes the same arithmetic.
template <class Blend>
void four_at_a_time(const uint8_t* s, uint8_t* d, int n, Blend blend) {
  for (; n >= 4; n -= 4, s += 16, d += 16) {
    Bytes in, out;
    std::memcpy(&in, s, 16);
    std::memcpy(&out, d, 16);
    out = blend(in, out);
    std::memcpy(d, &out, 16);
  }
  if (n > 0) store_few(d, blend(load_few(s, n), load_few(d, n)), n);
}

// An opaque run: sprites' runs are short, too short for a call to memcpy to pay.
void copy_texels(const uint8_t* s, uint8_t* d, int n) {
  if (n < 4) {
    store_few(d, load_few(s, n), n);
    return;
  }
  for (int i = 0; i + 4 < n; i += 4) std::memcpy(d + i * 4, s + i * 4, 16);
  // The last four end the run, overlapping the ones before if need be.
  std::memcpy(d + (n - 4) * 4, s + (n - 4) * 4, 16);
}

// Each texel's alpha in all four of its channels.
Bytes alphas(Bytes s) {
  return __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
}

// Lanes 0-2 of each texel set, lane 3 clear.
constexpr Wide COLOUR_LANES{0xffff, 0xffff, 0xffff, 0, 0xffff, 0xffff, 0xffff, 0,
                            0xffff, 0xffff, 0xffff, 0, 0xffff, 0xffff, 0xffff, 0};

// Untinted translucent texels: SDL's per-pixel alpha blit between equal formats,
// (s * a >> 8) + (d * (255 - a) >> 8), with s's alpha times 255 rather than a (its
// opaque and clear texels are exact, and are copied or skipped before this).
void blend_plain(const uint8_t* s, uint8_t* d, int n) {
  four_at_a_time(s, d, n, [](Bytes in, Bytes out) {
    const Wide a = __builtin_convertvector(alphas(in), Wide);
    const Wide own = (a & COLOUR_LANES) | (255 & ~COLOUR_LANES);
    return __builtin_convertvector((__builtin_convertvector(in, Wide) * own >> 8) +
                                       (__builtin_convertvector(out, Wide) * (255 - a) >> 8),
                                   Bytes);
  });
}

// The same from a copy in another channel order: SDL's blit between swapped formats,
// which moves the pixel toward the texel by a 256th-based step, d + ((s - d) * a >> 8);
// as d * 256 is whole in 256ths, that is (d * (256 - a) + s * a) >> 8 without a sign.
// Its alpha is a + (d * (255 - a) >> 8), the same sum with a times 256.
void blend_plain_reordered(const uint8_t* s, uint8_t* d, int n) {
  four_at_a_time(s, d, n, [](Bytes in, Bytes out) {
    const Wide a = __builtin_convertvector(alphas(in), Wide);
    const Wide own = (a & COLOUR_LANES) | (256 & ~COLOUR_LANES);
    const Wide rest = 256 - a - (1 & ~COLOUR_LANES);
    return __builtin_convertvector(
        (__builtin_convertvector(in, Wide) * own + __builtin_convertvector(out, Wide) * rest) >> 8, Bytes);
  });
}

// Opaque texels tinted in colour only, where SDL's general blit below reduces to
// scaling each channel by x / 255, which (x + 1 + (x >> 8)) >> 8 gives exactly for
// every product of two bytes.
void tint_opaque(const uint8_t* s, uint8_t* d, int n, const uint8_t tint[4]) {
  const uint16_t r = tint[0], g = tint[1], b = tint[2];
  const Wide scale{r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255};
  four_at_a_time(s, d, n, [&](Bytes in, Bytes) {
    const Wide x = __builtin_convertvector(in, Wide) * scale;
    return __builtin_convertvector((x + 1 + (x >> 8)) >> 8, Bytes);
  });
}

// Tinted or added: SDL's general blit, which divides by 255 at each step. SDL skips
// its premultiply for opaque texels, where it changes nothing.
template <bool ADD>
void blend_tinted(const uint8_t* s, uint8_t* d, int n, const uint8_t tint[4]) {
  const unsigned mr = tint[0], mg = tint[1], mb = tint[2], ma = tint[3];
  for (int i = 0; i < n; ++i, s += 4, d += 4) {
    const unsigned a = s[3] * ma / 255;
    const unsigned r = s[0] * mr / 255 * a / 255, g = s[1] * mg / 255 * a / 255,
                   b = s[2] * mb / 255 * a / 255;
    if constexpr (ADD) {
      d[0] = uint8_t(std::min(255u, r + d[0]));
      d[1] = uint8_t(std::min(255u, g + d[1]));
      d[2] = uint8_t(std::min(255u, b + d[2]));
    } else {
      const unsigned rest = 255 - a;
      d[0] = uint8_t(r + rest * d[0] / 255);
      d[1] = uint8_t(g + rest * d[1] / 255);
      d[2] = uint8_t(b + rest * d[2] / 255);
      d[3] = uint8_t(a + rest * d[3] / 255);
    }
  }
}

// How a blit treats its texels, chosen once per blit. PLAIN_GENERAL is an untinted
// blit through SDL's general arithmetic, as it scales.
enum class Look { PLAIN, PLAIN_REORDERED, PLAIN_GENERAL, COLOUR_TINT, TINT, ADD };

// A run of n texels that are all opaque or all translucent.
template <Look LOOK>
void blend_run(const uint8_t* s, uint8_t* d, int n, bool opaque, const uint8_t tint[4]) {
  if constexpr (LOOK == Look::PLAIN || LOOK == Look::PLAIN_REORDERED || LOOK == Look::PLAIN_GENERAL) {
    if (opaque) {
      copy_texels(s, d, n);
    } else if constexpr (LOOK == Look::PLAIN) {
      blend_plain(s, d, n);
    } else if constexpr (LOOK == Look::PLAIN_REORDERED) {
      blend_plain_reordered(s, d, n);
    } else {
      blend_tinted<false>(s, d, n, tint);
    }
  } else if constexpr (LOOK == Look::COLOUR_TINT) {
    if (opaque) {
      tint_opaque(s, d, n, tint);
    } else {
      blend_tinted<false>(s, d, n, tint);
    }
  } else {
    blend_tinted<LOOK == Look::ADD>(s, d, n, tint);
  }
}

// One blit, clipped: output rows [top, bottom) and source columns [first, last).
struct Blit {
  const Image& image;
  const AlphaSpans& spans;
  PixelRect source;
  int x, y;
  int top, bottom;
  int first, last;
  const uint8_t* tint;
  PixelTarget target;
};

template <Look LOOK>
void blit_rows(const Blit& b) {
  const int dx = b.x - b.source.x;
  for (int row = b.top; row < b.bottom; ++row) {
    const int sy = b.source.y + row - b.y;
    const uint8_t* s_row = &b.image.rgba[size_t(sy) * size_t(b.image.width) * 4];
    uint8_t* d_row = b.target.pixels + size_t(row) * size_t(b.target.pitch);
    // A row of a sprite sheet holds the spans of every frame beside this one.
    const std::span<const AlphaSpans::Span> all = b.spans.row(sy);
    auto it = std::partition_point(all.begin(), all.end(),
                                   [&](const AlphaSpans::Span& span) { return span.end <= b.first; });
    for (; it != all.end() && it->begin < b.last; ++it) {
      const int begin = std::max(it->begin, b.first), end = std::min(it->end, b.last);
      blend_run<LOOK>(s_row + size_t(begin) * 4, d_row + size_t(begin + dx) * 4, end - begin,
                      it->kind == AlphaSpans::Kind::OPAQUE, b.tint);
    }
  }
}

// One scaled blit: SDL samples the source texel whose 16.16 fixed-point position,
// stepped from half a step in, covers each output pixel. Output rows [top, bottom)
// and columns [left, right) of the picture placed at `dest`.
struct ScaledBlit {
  const Image& image;
  PixelRect source;
  PixelRect dest;
  int top, bottom;
  int left, right;
  const uint8_t* tint;
  PixelTarget target;
};

// The sampled texels of a row, kept from one blit to the next.
std::vector<uint8_t>& sampled_row() {
  thread_local std::vector<uint8_t> row;
  return row;
}

template <Look LOOK>
void blit_scaled_rows(const ScaledBlit& b) {
  const int step_x = int((int64_t(b.source.w) << 16) / b.dest.w);
  const int step_y = int((int64_t(b.source.h) << 16) / b.dest.h);
  const int n = b.right - b.left;
  std::vector<uint8_t>& row_texels = sampled_row();
  row_texels.resize(size_t(n) * 4);
  uint8_t* texels = row_texels.data();
  int sampled = -1;
  for (int row = b.top; row < b.bottom; ++row) {
    const int sy = b.source.y + ((step_y / 2 + (row - b.dest.y) * step_y) >> 16);
    // Scaled up, rows repeat; sample each once.
    if (sy != sampled) {
      sampled = sy;
      const uint8_t* s_row = &b.image.rgba[size_t(sy) * size_t(b.image.width) * 4];
      int position = step_x / 2 + (b.left - b.dest.x) * step_x;
      for (int i = 0; i < n; ++i, position += step_x)
        std::memcpy(texels + size_t(i) * 4, s_row + size_t(b.source.x + (position >> 16)) * 4, 4);
    }
    uint8_t* d_row = b.target.pixels + size_t(row) * size_t(b.target.pitch) + size_t(b.left) * 4;
    for (int begin = 0; begin < n;) {
      const uint8_t alpha = texels[size_t(begin) * 4 + 3];
      int end = begin + 1;
      if (alpha == 0) {
        while (end < n && texels[size_t(end) * 4 + 3] == 0) ++end;
      } else if (alpha == 255) {
        while (end < n && texels[size_t(end) * 4 + 3] == 255) ++end;
        blend_run<LOOK>(texels + size_t(begin) * 4, d_row + size_t(begin) * 4, end - begin, true, b.tint);
      } else {
        while (end < n && texels[size_t(end) * 4 + 3] != 0 && texels[size_t(end) * 4 + 3] != 255) ++end;
        blend_run<LOOK>(texels + size_t(begin) * 4, d_row + size_t(begin) * 4, end - begin, false, b.tint);
      }
      begin = end;
    }
  }
}

// The look a blit's tint, mode and route ask for.
Look look_of(const uint8_t tint[4], BlendMode mode, bool reordered, bool general) {
  if (mode == BlendMode::ADD) return Look::ADD;
  if (tint[3] != 255) return Look::TINT;
  if ((tint[0] & tint[1] & tint[2]) != 255) return Look::COLOUR_TINT;
  if (reordered) return Look::PLAIN_REORDERED;
  return general ? Look::PLAIN_GENERAL : Look::PLAIN;
}

template <class Rows>
void with_look(Look look, Rows rows) {
  switch (look) {
    case Look::PLAIN:
      return rows.template operator()<Look::PLAIN>();
    case Look::PLAIN_REORDERED:
      return rows.template operator()<Look::PLAIN_REORDERED>();
    case Look::PLAIN_GENERAL:
      return rows.template operator()<Look::PLAIN_GENERAL>();
    case Look::COLOUR_TINT:
      return rows.template operator()<Look::COLOUR_TINT>();
    case Look::TINT:
      return rows.template operator()<Look::TINT>();
    case Look::ADD:
      return rows.template operator()<Look::ADD>();
  }
}

// SDL's blended fill of a rectangle: the colour premultiplied by its alpha, each
// channel plus the pixel times the rest of the alpha, dividing by 255 at each step.
void fill_blended(uint8_t* d, int n, const uint8_t color[4]) {
  const uint16_t a = color[3], rest = 255 - a;
  const auto premultiplied = [&](int c) { return uint16_t(color[c] * a / 255); };
  const Wide add{premultiplied(0), premultiplied(1), premultiplied(2), a,
                 premultiplied(0), premultiplied(1), premultiplied(2), a,
                 premultiplied(0), premultiplied(1), premultiplied(2), a,
                 premultiplied(0), premultiplied(1), premultiplied(2), a};
  four_at_a_time(d, d, n, [&](Bytes, Bytes out) {
    const Wide x = __builtin_convertvector(out, Wide) * rest;
    return __builtin_convertvector(((x + 1 + (x >> 8)) >> 8) + add, Bytes);
  });
}

}  // namespace

void software_blit(const Texture& texture, PixelRect source, int x, int y, const uint8_t tint[4],
                   BlendMode mode, PixelTarget target, BlitRoute route) {
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + source.w, target.width), bottom = std::min(y + source.h, target.height);
  if (left >= right || top >= bottom) return;
  const Blit blit{texture.image(),     texture.alpha_spans(), source, x,     y, top, bottom,
                  left - x + source.x, right - x + source.x,  tint,   target};
  with_look(look_of(tint, mode, route == BlitRoute::REORDERED_COPY, false),
            [&]<Look LOOK>() { blit_rows<LOOK>(blit); });
}

void software_blit_scaled(const Texture& texture, PixelRect source, PixelRect dest, const uint8_t tint[4],
                          BlendMode mode, PixelTarget target) {
  assert(source.w > 0 && source.h > 0 && dest.w > 0 && dest.h > 0 && "scaled blit must not be empty");
  const int left = std::max(dest.x, 0), top = std::max(dest.y, 0);
  const int right = std::min(dest.x + dest.w, target.width),
            bottom = std::min(dest.y + dest.h, target.height);
  if (left >= right || top >= bottom) return;
  // Within the output SDL scales and blends in one go, with its general arithmetic;
  // over an edge it scales into a picture of its own first and blits that unscaled.
  const bool within =
      left == dest.x && top == dest.y && right == dest.x + dest.w && bottom == dest.y + dest.h;
  const ScaledBlit blit{texture.image(), source, dest, top, bottom, left, right, tint, target};
  with_look(look_of(tint, mode, false, within), [&]<Look LOOK>() { blit_scaled_rows<LOOK>(blit); });
}

void software_fill_rect(PixelRect rect, const uint8_t color[4], PixelTarget target) {
  const int left = std::max(rect.x, 0), top = std::max(rect.y, 0);
  const int right = std::min(rect.x + rect.w, target.width),
            bottom = std::min(rect.y + rect.h, target.height);
  for (int row = top; row < bottom && left < right; ++row)
    fill_blended(target.pixels + size_t(row) * size_t(target.pitch) + size_t(left) * 4, right - left, color);
}

}  // namespace engine
