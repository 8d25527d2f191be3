#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace game {

// Stateless formatting of numbers for the player: percentages, seconds, clocks,
// thousands, damage type names, and the one way the game prints a value as text.
class Formatter {
 public:
  Formatter() = delete;

  // A whole number without decimals (2.0 -> "2"); any other real rounded to six
  // decimals without trailing zeros (1.25 -> "1.25", 1/3 -> "0.333333").
  static std::string number_text(double value);
  // Texts as they are, numbers by number_text, booleans true/false, null as "".
  static std::string value_text(const engine::Value& value);

  // 0.15 -> "15%", 0.125 -> "12.50%".
  static std::string format_percent(double value);
  // The translated name of a DAMAGE_TYPE given by name ("MAGIC") or number.
  static std::string format_damage_type(const engine::Value& value);
  // 1.5 -> "1.5" + the translated short unit.
  static std::string format_short_seconds(double value);
  // 61 -> "01:01", 3725 -> "01:02:05".
  static std::string format_ellapsed(double ellapsed);
  // 1234567 -> "1.234.567"; the fraction is dropped.
  static std::string format_number(double number, std::string_view separator = ".");

  // The translation of `key` with its "{name}" placeholders filled from `values`,
  // numbers printed by number_text.
  static std::string fill(std::string_view key, const engine::Value& values);
};

}  // namespace game
