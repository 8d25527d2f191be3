/*
 * Builds, combines, inverts and takes apart 2D transforms. A point is mapped by weighting the two
 * basis columns with its coordinates and adding the origin; composition and inversion are built on
 * that same mapping.
 */
#pragma once
// A 2D affine transform (rotation, scale, translation) as two basis columns and an origin.

#include "engine/math/vec2.h"

namespace engine {

struct Transform2D {
  Vec2 x{1.0f, 0.0f};
  Vec2 y{0.0f, 1.0f};
  Vec2 origin;

  constexpr Transform2D() = default;
  constexpr Transform2D(Vec2 x_, Vec2 y_, Vec2 o) : x(x_), y(y_), origin(o) {}
  static Transform2D from(Vec2 position, float rotation, Vec2 scale) {
    // Most nodes never turn: spare them the sine and cosine.
    if (rotation == 0.0f) return {Vec2{scale.x, 0.0f}, Vec2{0.0f, scale.y}, position};
    const float c = std::cos(rotation), s = std::sin(rotation);
    // Scale applies first, along the local axes, then rotation, then the move to position.
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
  }

  constexpr Vec2 xform(Vec2 v) const { return x * v.x + y * v.y + origin; }
  constexpr Vec2 basis_xform(Vec2 v) const { return x * v.x + y * v.y; }
  // The right-hand side acts first: (a * b).xform(v) equals a.xform(b.xform(v)), up to rounding,
  // so a parent goes on the left.
  constexpr Transform2D operator*(const Transform2D& o) const {
    return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
  }
  constexpr Transform2D affine_inverse() const {
    const float det = x.x * y.y - x.y * y.x;
    // A flattened transform has no inverse; using 0 gives an all-zero result instead of
    // infinities.
    const float idet = det != 0.0f ? 1.0f / det : 0.0f;
    const Vec2 ix{y.y * idet, -x.y * idet};
    const Vec2 iy{-y.x * idet, x.x * idet};
    const Transform2D inv{ix, iy, {}};
    // The old origin must go through the inverted basis: scale 2 with origin (10, 0) inverts to
    // scale 0.5 with origin (-5, 0).
    return {ix, iy, -inv.basis_xform(origin)};
  }
  float rotation() const { return std::atan2(x.y, x.x); }
  // A mirror is always reported on y, so a scale of (-1, 1) reads back as (1, -1) with a rotation
  // of pi.
  Vec2 scale() const { return {x.length(), y.length() * (x.cross(y) < 0.0f ? -1.0f : 1.0f)}; }
};

}  // namespace engine
