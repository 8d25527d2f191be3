/*
 * Lenient parsing of whole and decimal numbers, in which unreadable input turns into a number
 * instead of an error.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/text_number.h"

#include <charconv>
#include <climits>

namespace game {

int whole_number(std::string_view text) {
  long long value = 0;
  bool negative = false;
  bool digits = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digits = true;
      // Growth stops at INT_MAX, so long input cannot overflow the long long: "-99999999999" ends
      // as -2147483647.
      if (value < INT_MAX) value = value * 10 + (c - '0');
    } else if (c == '-' && !digits) {
      negative = true;
    }
  }
  if (value > INT_MAX) value = INT_MAX;
  return int(negative ? -value : value);
}

double real_number(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0.0;
  text.remove_prefix(start);
  // from_chars accepts a leading minus but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? value : 0.0;
}

}  // namespace game

#endif
