#pragma once
// Values at offsets 0..1, interpolated linearly between: a particle's colour or size
// over its life, a line's colour or width along its length.

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/math/color.h"

namespace engine {

template <class T>
class Ramp {
 public:
  struct Point {
    float offset;
    T value;
  };

  Ramp() = default;
  Ramp(std::initializer_list<Point> points) {
    for (const Point& p : points) add_point(p.offset, p.value);
  }

  // Keeps the points ordered by offset.
  void add_point(float offset, T value) { points_.insert(after(offset), Point{offset, value}); }
  bool empty() const { return points_.empty(); }
  const std::vector<Point>& points() const { return points_; }

  // `fallback` when empty; the end values beyond the ends.
  T sample(float offset, T fallback) const {
    if (points_.empty()) return fallback;
    if (offset <= points_.front().offset) return points_.front().value;
    if (offset >= points_.back().offset) return points_.back().value;
    auto hi = after(offset);
    auto lo = hi - 1;
    const float span = hi->offset - lo->offset;
    return mix(lo->value, hi->value, span > 0.0f ? (offset - lo->offset) / span : 0.0f);
  }

 private:
  typename std::vector<Point>::const_iterator after(float offset) const {
    return std::upper_bound(points_.begin(), points_.end(), offset,
                            [](float o, const Point& p) { return o < p.offset; });
  }
  static float mix(float a, float b, float t) { return a + (b - a) * t; }
  static Color mix(const Color& a, const Color& b, float t) { return a.lerp(b, t); }

  std::vector<Point> points_;
};

using Gradient = Ramp<Color>;
using Curve = Ramp<float>;

}  // namespace engine
