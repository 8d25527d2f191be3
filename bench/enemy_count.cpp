/*
 * Accepts a count only when from_chars uses up the whole string: "500" passes, while "5k", "+5",
 * "" and "0" fail.
 */
#include "bench/enemy_count.h"

#include <charconv>
#include <cstdio>
#include <cstring>

std::optional<int> parse_enemy_count(const char* text) {
  int n = 0;
  const char* end = text + std::strlen(text);
  const auto [at, error] = std::from_chars(text, end, n);
  if (error != std::errc{} || at != end || n <= 0) {
    std::fprintf(stderr, "Invalid enemy count: %s\n", text);
    return std::nullopt;
  }
  return n;
}
