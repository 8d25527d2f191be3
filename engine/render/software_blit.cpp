#include "engine/render/software_blit.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Untinted translucent texels: SDL's per-pixel alpha blit between equal formats,
// which divides by 256 (its opaque and clear texels are exact, and are copied or
// skipped before this).
void blend_plain(const uint8_t* s, uint8_t* d, int n) {
  for (int i = 0; i < n; ++i, s += 4, d += 4) {
    const unsigned a = s[3], rest = 255 - a;
    d[0] = uint8_t((s[0] * a >> 8) + (d[0] * rest >> 8));
    d[1] = uint8_t((s[1] * a >> 8) + (d[1] * rest >> 8));
    d[2] = uint8_t((s[2] * a >> 8) + (d[2] * rest >> 8));
    d[3] = uint8_t((s[3] * 255 >> 8) + (d[3] * rest >> 8));
  }
}

// The same from a copy in another channel order: SDL's blit between swapped formats,
// which moves the pixel toward the texel by a 256th-based step.
void blend_plain_reordered(const uint8_t* s, uint8_t* d, int n) {
  for (int i = 0; i < n; ++i, s += 4, d += 4) {
    const int a = s[3];
    for (int c = 0; c < 3; ++c) d[c] = uint8_t(d[c] + ((s[c] - d[c]) * a >> 8));
    d[3] = uint8_t(a + (d[3] * (255 - a) >> 8));
  }
}

// x / 255, exact for every product of two bytes.
unsigned div255(unsigned x) {
  return (x + 1 + (x >> 8)) >> 8;
}

// Opaque texels tinted in colour only, where SDL's general blit below reduces to
// scaling each channel; four texels at a time.
void tint_opaque(const uint8_t* s, uint8_t* d, int n, const uint8_t tint[4]) {
  using Bytes = uint8_t __attribute__((vector_size(16)));
  using Wide = uint16_t __attribute__((vector_size(32)));
  const uint16_t r = tint[0], g = tint[1], b = tint[2];
  const Wide scale{r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255};
  int i = 0;
  for (; i + 4 <= n; i += 4, s += 16, d += 16) {
    Bytes in;
    std::memcpy(&in, s, 16);
    const Wide x = __builtin_convertvector(in, Wide) * scale;
    const Bytes out = __builtin_convertvector((x + 1 + (x >> 8)) >> 8, Bytes);
    std::memcpy(d, &out, 16);
  }
  for (; i < n; ++i, s += 4, d += 4) {
    for (int c = 0; c < 3; ++c) d[c] = uint8_t(div255(s[c] * unsigned(tint[c])));
    d[3] = 255;
  }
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

// How a blit treats its texels, chosen once per blit.
enum class Look { PLAIN, PLAIN_REORDERED, COLOUR_TINT, TINT, ADD };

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
      const uint8_t* s = s_row + size_t(begin) * 4;
      uint8_t* d = d_row + size_t(begin + dx) * 4;
      const int n = end - begin;
      const bool opaque = it->kind == AlphaSpans::Kind::OPAQUE;
      if constexpr (LOOK == Look::PLAIN || LOOK == Look::PLAIN_REORDERED) {
        if (opaque) {
          std::memcpy(d, s, size_t(n) * 4);
        } else if constexpr (LOOK == Look::PLAIN) {
          blend_plain(s, d, n);
        } else {
          blend_plain_reordered(s, d, n);
        }
      } else if constexpr (LOOK == Look::COLOUR_TINT) {
        if (opaque) {
          tint_opaque(s, d, n, b.tint);
        } else {
          blend_tinted<false>(s, d, n, b.tint);
        }
      } else {
        blend_tinted<LOOK == Look::ADD>(s, d, n, b.tint);
      }
    }
  }
}

}  // namespace

void software_blit(const Texture& texture, PixelRect source, int x, int y, const uint8_t tint[4],
                   BlendMode mode, PixelTarget target, BlitRoute route) {
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + source.w, target.width), bottom = std::min(y + source.h, target.height);
  if (left >= right || top >= bottom) return;
  const Blit blit{texture.image(),     texture.alpha_spans(), source, x,     y, top, bottom,
                  left - x + source.x, right - x + source.x,  tint,   target};
  if (mode == BlendMode::ADD) {
    blit_rows<Look::ADD>(blit);
  } else if (tint[3] != 255) {
    blit_rows<Look::TINT>(blit);
  } else if ((tint[0] & tint[1] & tint[2]) != 255) {
    blit_rows<Look::COLOUR_TINT>(blit);
  } else if (route == BlitRoute::REORDERED_COPY) {
    blit_rows<Look::PLAIN_REORDERED>(blit);
  } else {
    blit_rows<Look::PLAIN>(blit);
  }
}

}  // namespace engine
