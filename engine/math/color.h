#pragma once
// An RGBA colour with float channels in 0..1. Texts parse as "#rgb", "#rrggbb" and
// "#aarrggbb" (alpha first, as the game's data write it), with or without "#".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static std::optional<Color> parse(std::string_view text);
  // Parses or, on a malformed text, logs "Invalid color: <text>" and gives white.
  static Color from_string(std::string_view text);
  static constexpr Color rgba8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color lerp(const Color& to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  // Packed as 0xRRGGBBAA.
  uint32_t to_rgba32() const;
  // "#aarrggbb", the form the parser reads back.
  std::string to_html() const;
};

}  // namespace engine
