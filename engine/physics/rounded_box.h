#pragma once
// The one shape physics computes with: a box of half-extents `half` grown by `radius`
// on every side. A circle is a rounded box with no half-extents, a rectangle one with no
// radius, and the sum of two rounded boxes (what a moving shape sweeps against another)
// is again one, so overlap, sweep and ray tests need a single routine each.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/math/vec2.h"

namespace engine {

struct RoundedBox {
  Vec2 center;
  Vec2 half;
  float radius = 0.0f;

  Vec2 min() const { return center - half - Vec2{radius, radius}; }
  Vec2 max() const { return center + half + Vec2{radius, radius}; }
  bool overlaps(const RoundedBox& o) const {
    // Gaps between the two inner boxes along each axis; the radii must cover them.
    const float r = radius + o.radius;
    const float gx = std::abs(center.x - o.center.x) - (half.x + o.half.x);
    const float gy = std::abs(center.y - o.center.y) - (half.y + o.half.y);
    if (gx >= r || gy >= r) return false;
    const float dx = std::max(gx, 0.0f), dy = std::max(gy, 0.0f);
    return (dx == 0.0f && dy == 0.0f) || dx * dx + dy * dy < r * r;
  }
  bool operator==(const RoundedBox&) const = default;
  // Signed distance from `p` to the surface (negative inside); `normal` gets the outward
  // direction of the nearest surface point.
  float signed_distance(Vec2 p, Vec2* normal) const;
};

struct SweepHit {
  float t;  // share of the motion travelled before contact, in [0, 1]
  Vec2 normal;
};

// First contact of the point `start` moving by `motion` with `box`. A point that starts
// inside or touching counts as a contact at t = 0 only when it moves inwards.
std::optional<SweepHit> sweep_point(Vec2 start, Vec2 motion, const RoundedBox& box);

}  // namespace engine
