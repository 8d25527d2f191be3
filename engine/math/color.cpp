/*
 * Converts colours between float channels, hex text and packed bytes. parse reports bad text as
 * nullopt, and from_string wraps it with a log line and a white fallback. Both output forms go
 * through to_byte, so channels outside 0..1 are clamped on the way out.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int to_byte(float v) {
  // Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
  return int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  int digits[8];
  // The length is checked before the loop because digits has only eight slots.
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    digits[i] = hex_digit(text[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  auto pair = [&](int i) { return (digits[i] * 16 + digits[i + 1]) / 255.0f; };
  switch (text.size()) {
    case 3:
      // Multiplying by 17 doubles a digit: a is 10, and 170 is aa.
      return Color{digits[0] * 17 / 255.0f, digits[1] * 17 / 255.0f, digits[2] * 17 / 255.0f, 1.0f};
    case 6:
      return Color{pair(0), pair(2), pair(4), 1.0f};
    default:
      // Alpha comes first: "80ff0000" is full red with alpha 128 / 255.
      return Color{pair(2), pair(4), pair(6), pair(0)};
  }
}

Color Color::from_string(std::string_view text) {
  if (auto c = parse(text)) return *c;
  log_error("Invalid color: " + std::string(text));
  return Color{};
}

uint32_t Color::to_rgba32() const {
  // Each byte is widened before shifting, as 255 << 24 does not fit in an int.
  return uint32_t(to_byte(r)) << 24 | uint32_t(to_byte(g)) << 16 | uint32_t(to_byte(b)) << 8 |
         uint32_t(to_byte(a));
}

std::string Color::to_html() const {
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", to_byte(a), to_byte(r), to_byte(g), to_byte(b));
  return buf;
}

}  // namespace engine
