#pragma once
// Where a picture is clear, opaque or in between, row by row, so that the software
// blit skips clear texels, copies opaque runs whole and blends only the rest.

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct Image;

class AlphaSpans {
 public:
  enum class Kind : uint8_t { OPAQUE, TRANSLUCENT };
  // Texel columns [begin, end) of one row.
  struct Span {
    int begin;
    int end;
    Kind kind;
  };

  explicit AlphaSpans(const Image& image);

  // The runs of `y` that are not clear, left to right.
  std::span<const Span> row(int y) const {
    return {spans_.data() + row_starts_[size_t(y)], spans_.data() + row_starts_[size_t(y) + 1]};
  }

 private:
  std::vector<Span> spans_;
  std::vector<uint32_t> row_starts_;  // one a row, and the end
};

}  // namespace engine
