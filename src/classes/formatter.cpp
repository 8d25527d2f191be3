/*
 * Turns numbers and record values into the strings the player reads. Most numeric text passes
 * through number_text, so values, percentages, seconds and filled placeholders agree on when
 * decimals appear. Clocks and grouped thousands instead cut their input to an integer first.
 * Nothing is kept between calls, and translated parts are looked up at the moment of formatting.
 */
#include "src/classes/formatter.h"

#include <cmath>
#include <cstdio>

#include "engine/i18n/translation.h"
#include "src/classes/global_enums.h"

namespace game {
namespace {

// Largest magnitude printed as a whole number without going through a real format.
constexpr double kWholeLimit = 1e15;

std::string two_digits(long long value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", value);
  return buffer;
}

}  // namespace

std::string Formatter::number_text(double value) {
  char buffer[64];
  // The size test stands before the cast because converting a double that long long cannot hold is
  // undefined; infinities, NaN and magnitudes from 1e15 up take the "%.6f" route.
  if (std::isfinite(value) && std::fabs(value) < kWholeLimit && value == std::trunc(value)) {
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  std::string text = buffer;
  // Zeros go only when there is a point: "1.250000" becomes "1.25", and 2.0000001, printed
  // "2.000000", loses its point too and reads "2".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative such as -0.0000001 prints "-0.000000" and strips down to "-0".
  return text == "-0" ? "0" : text;
}

std::string Formatter::value_text(const engine::Value& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return number_text(value.get<double>());
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_null()) return "";
  return value.dump();
}

std::string Formatter::format_percent(double value) {
  double p = value * 100.0;
  std::string text = number_text(p);
  // The printed whole number, not the cut one: 0.29 * 100 is a hair below 29 and reads 29%.
  if (text.find('.') == std::string::npos) return text + "%";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f%%", p);
  return buffer;
}

std::string Formatter::format_damage_type(const engine::Value& value) {
  std::string_view name;
  if (value.is_string()) {
    name = value.get_ref<const std::string&>();
  } else if (value.is_number()) {
    auto index = static_cast<long long>(value.get<double>());
    // The check keeps damage_type_name inside its table. A number outside 0 to 3 leaves the name
    // empty, so the key looked up is just "_DAMAGE".
    if (index >= 0 && index <= static_cast<long long>(DAMAGE_TYPE::CRITICAL)) {
      name = damage_type_name(DAMAGE_TYPE(index));
    }
  }
  return engine::tr(std::string(name) + "_DAMAGE");
}

std::string Formatter::format_short_seconds(double value) {
  return number_text(value) + engine::tr("SHORT_SECONDS");
}

std::string Formatter::format_ellapsed(double ellapsed) {
  auto total = static_cast<long long>(ellapsed);
  // For 3725: 3725 % 3600 is 125, which gives 2 minutes, and 3725 % 60 gives 5 seconds. Hours are
  // not wrapped at 24.
  std::string clock = two_digits((total % 3600) / 60) + ":" + two_digits(total % 60);
  if (total < 3600) return clock;
  return two_digits(total / 3600) + ":" + clock;
}

std::string Formatter::format_number(double number, std::string_view separator) {
  auto whole = static_cast<long long>(number);
  std::string digits = std::to_string(whole < 0 ? -whole : whole);
  std::string out = whole < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator precedes a digit when the digits still to write are a multiple of three: in
    // "1234567" at i = 1 (6 left) and i = 4 (3 left). The i > 0 test stops "123456" from starting
    // with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string Formatter::fill(std::string_view key, const engine::Value& values) {
  engine::Value texts = engine::Value::object();
  if (values.is_object()) {
    for (const auto& [name, value] : values.items()) {
      texts[name] = value.is_number() ? engine::Value(number_text(value.get<double>())) : value;
    }
  }
  return engine::format_placeholders(engine::tr(key), texts);
}

}  // namespace game
