#include "engine/render/software_blit.h"

#include <algorithm>
#include <cstring>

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

}  // namespace

void software_blit(const Texture& texture, PixelRect source, int x, int y, const uint8_t tint[4],
                   BlendMode mode, PixelTarget target) {
  // Clip to the target; `dx` moves a source column to its output column.
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + source.w, target.width), bottom = std::min(y + source.h, target.height);
  if (left >= right || top >= bottom) return;
  const int dx = x - source.x;
  const int first = left - dx, last = right - dx;
  const bool plain = mode == BlendMode::MIX && (tint[0] & tint[1] & tint[2] & tint[3]) == 255;
  const Image& image = texture.image();
  const AlphaSpans& spans = texture.alpha_spans();
  for (int row = top; row < bottom; ++row) {
    const int sy = source.y + row - y;
    const uint8_t* s_row = &image.rgba[size_t(sy) * size_t(image.width) * 4];
    uint8_t* d_row = target.pixels + size_t(row) * size_t(target.pitch);
    for (const AlphaSpans::Span& span : spans.row(sy)) {
      const int begin = std::max(span.begin, first), end = std::min(span.end, last);
      if (begin >= end) continue;
      const uint8_t* s = s_row + size_t(begin) * 4;
      uint8_t* d = d_row + size_t(begin + dx) * 4;
      const int n = end - begin;
      if (!plain) {
        if (mode == BlendMode::ADD) {
          blend_tinted<true>(s, d, n, tint);
        } else if (tint[3] == 255 && span.kind == AlphaSpans::Kind::OPAQUE) {
          tint_opaque(s, d, n, tint);
        } else {
          blend_tinted<false>(s, d, n, tint);
        }
      } else if (span.kind == AlphaSpans::Kind::OPAQUE) {
        std::memcpy(d, s, size_t(n) * 4);
      } else {
        blend_plain(s, d, n);
      }
    }
  }
}

}  // namespace engine
