/*
 * Small value type for 2D arithmetic, lengths and angles; apart from the compound assignments, its
 * operations return a new vector. Angles are in radians from +x towards +y, which looks clockwise
 * where y points down. The methods that divide by a length guard against zero, while operator/
 * leaves that to the caller.
 */
#pragma once
// A 2D vector of floats: positions, directions and velocities in pixels.

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Multiplies component by component, as scaling needs; dot gives the scalar product.
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares exactly, so computed values that differ by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
  // Positive when o lies on the +y side of this vector's turn: (1, 0) with (0, 1) gives 1.
  constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
  constexpr float length_squared() const { return x * x + y * y; }
  float length() const { return std::sqrt(length_squared()); }
  float distance_to(Vec2 o) const { return (o - *this).length(); }
  // Enough for comparing distances, without the square root.
  constexpr float distance_squared_to(Vec2 o) const { return (o - *this).length_squared(); }
  float angle() const { return std::atan2(y, x); }
  // The direction of the line from this point to o, not the angle between two vectors.
  float angle_to_point(Vec2 o) const { return (o - *this).angle(); }
  // The zero vector stays zero.
  Vec2 normalized() const {
    const float l = length();
    return l > 0.0f ? Vec2{x / l, y / l} : Vec2{};
  }
  Vec2 direction_to(Vec2 o) const { return (o - *this).normalized(); }
  Vec2 rotated(float radians) const {
    const float c = std::cos(radians), s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
  }
  Vec2 limit_length(float max_length) const {
    const float l = length();
    // Shorter vectors pass unchanged; (6, 8) limited to 5 is scaled by 5 / 10 to (3, 4).
    return (l > max_length && l > 0.0f) ? *this * (max_length / l) : *this;
  }
  // t is not clamped, so values outside 0..1 go past the ends.
  constexpr Vec2 lerp(Vec2 to, float t) const { return {x + (to.x - x) * t, y + (to.y - y) * t}; }
  Vec2 move_toward(Vec2 to, float delta) const {
    const Vec2 d = to - *this;
    const float l = d.length();
    // Returns the target itself once it is within delta, so it is neither overshot nor missed by
    // rounding: from 0 to 10 in steps of 4 gives 4, 8, 10. The zero test avoids dividing by l.
    return (l <= delta || l == 0.0f) ? to : *this + d / l * delta;
  }
  // Removes the part of this vector along the unit normal n.
  constexpr Vec2 slide(Vec2 n) const { return *this - n * dot(n); }
  // n must have length 1. Removing the normal part twice reverses it: (3, 4) off (0, -1) becomes
  // (3, -4).
  constexpr Vec2 bounce(Vec2 n) const { return *this - n * (2.0f * dot(n)); }
  static Vec2 from_angle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vec2 operator*(float s, Vec2 v) {
  return v * s;
}

}  // namespace engine
