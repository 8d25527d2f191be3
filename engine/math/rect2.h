/*
 * Stores a box as a corner and a size and derives its far corner, overlaps and unions from them.
 * The tests assume sizes that are not negative; nothing here normalises them.
 */
#pragma once
// An axis-aligned rectangle: position (top-left) and size.

#include <algorithm>

#include "engine/math/vec2.h"

namespace engine {

struct Rect2 {
  Vec2 position;
  Vec2 size;

  constexpr Rect2() = default;
  constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}
  constexpr Rect2(float x, float y, float w, float h) : position(x, y), size(w, h) {}

  constexpr Vec2 end() const { return position + size; }
  constexpr Vec2 center() const { return position + size * 0.5f; }
  constexpr float area() const { return size.x * size.y; }
  // The right and bottom edges are outside, so for boxes 10 wide at x 0 and x 10, a point at x 10
  // is only in the second.
  constexpr bool has_point(Vec2 p) const {
    return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
  }
  // The comparisons are strict: boxes that merely share an edge do not intersect.
  constexpr bool intersects(const Rect2& o) const {
    return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
           position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
  }
  // Takes the outermost corners: (0, 0, 4, 4) with (6, 1, 2, 2) gives (0, 0, 8, 4). An empty
  // rectangle still counts by its position.
  constexpr Rect2 merge(const Rect2& o) const {
    const Vec2 a{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
    const Vec2 b{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
    return {a, b - a};
  }
  constexpr Rect2 expand_to(Vec2 p) const { return merge(Rect2{p, {}}); }
  // The size grows by twice `by` because the corner moves out by `by`, which keeps the centre. A
  // negative value shrinks the box.
  constexpr Rect2 grow(float by) const { return {position - Vec2{by, by}, size + Vec2{2 * by, 2 * by}}; }
  constexpr bool operator==(const Rect2&) const = default;
};

}  // namespace engine
