#pragma once
// The enemy counts the crowd benchmarks take on their command lines.

#include <optional>

// `text` as a whole number above 0, or nothing with "Invalid enemy count: <text>" on
// standard error.
std::optional<int> parse_enemy_count(const char* text);
