/*
 * Measures how far a point is from a rounded box and finds where a moving point first touches one.
 * The sweep uses the distance routine to settle starts inside or touching, then clips the motion
 * against the grown box, and solves for a circle only at a corner. No state is kept between calls.
 */
#include "engine/physics/rounded_box.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float sign_of(float v) {
  return v < 0.0f ? -1.0f : 1.0f;
}

}  // namespace

float RoundedBox::signed_distance(Vec2 p, Vec2* normal) const {
  const Vec2 q = p - center;
  const float ax = std::abs(q.x) - half.x, ay = std::abs(q.y) - half.y;
  // Beyond both sides the corner is nearest: with half {10, 5}, radius 2 and q (13, 9), ax is 3
  // and ay 4, so len is 5 and the distance 3.
  if (ax > 0.0f && ay > 0.0f) {
    const float len = std::sqrt(ax * ax + ay * ay);
    *normal = Vec2{sign_of(q.x) * ax, sign_of(q.y) * ay} / len;
    return len - radius;
  }
  if (ax > ay) {
    *normal = {sign_of(q.x), 0.0f};
    return ax - radius;
  }
  *normal = {0.0f, sign_of(q.y)};
  return ay - radius;
}

std::optional<SweepHit> sweep_point(Vec2 start, Vec2 motion, const RoundedBox& box) {
  Vec2 inside_normal;
  if (box.signed_distance(start, &inside_normal) <= 0.0f) {
    if (motion.dot(inside_normal) < 0.0f) return SweepHit{0.0f, inside_normal};
    return std::nullopt;
  }
  // Slabs of the box grown by the radius; the rounded corners are checked after.
  const Vec2 q = start - box.center;
  const float grown[2] = {box.half.x + box.radius, box.half.y + box.radius};
  const float qs[2] = {q.x, q.y};
  const float ds[2] = {motion.x, motion.y};
  float t_min = 0.0f, t_max = 1.0f;
  Vec2 normal = inside_normal;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(ds[axis]) < 1e-12f) {
      if (std::abs(qs[axis]) > grown[axis]) return std::nullopt;
      continue;
    }
    const float inv = 1.0f / ds[axis];
    float t1 = (-grown[axis] - qs[axis]) * inv, t2 = (grown[axis] - qs[axis]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    // The path is inside only once it has entered both slabs, so the later entry gives the contact
    // time and the face.
    if (t1 > t_min) {
      t_min = t1;
      normal = axis == 0 ? Vec2{-sign_of(ds[0]), 0.0f} : Vec2{0.0f, -sign_of(ds[1])};
    }
    t_max = std::min(t_max, t2);
    if (t_min > t_max) return std::nullopt;
  }
  const Vec2 entry = q + motion * t_min;
  if (box.radius > 0.0f && std::abs(entry.x) > box.half.x && std::abs(entry.y) > box.half.y) {
    // Entered through a corner square: the contact, if any, is on the corner's circle.
    const Vec2 corner{sign_of(entry.x) * box.half.x, sign_of(entry.y) * box.half.y};
    const Vec2 m = q - corner;
    const float a = motion.dot(motion), b = m.dot(motion), c = m.dot(m) - box.radius * box.radius;
    const float disc = b * b - a * c;
    // The corner square's inner sides lie within the circle, so a path that misses the circle
    // cannot reach the rest of the box. Rejecting b >= 0 also keeps a zero motion from dividing by
    // a.
    if (disc < 0.0f || b >= 0.0f) return std::nullopt;
    const float t = std::max((-b - std::sqrt(disc)) / a, 0.0f);
    if (t > 1.0f) return std::nullopt;
    return SweepHit{t, (m + motion * t).normalized()};
  }
  // Starting on the surface (no slab crossed) and moving along or away is no contact.
  if (motion.dot(normal) >= 0.0f) return std::nullopt;
  return SweepHit{t_min, normal};
}

}  // namespace engine
