#pragma once
// The sanity bound on numbers in content and wave plan files. No real value comes near
// it (the largest are a few hundred), while a huge or non-finite one would overflow the
// integer casts and the float loops downstream.

#include <optional>
#include <string>

#include "engine/core/value.h"

namespace game {

inline constexpr double MAX_CONTENT_NUMBER = 1e6;

// The dotted path below `value` of its first number that is not finite or lies beyond
// ±MAX_CONTENT_NUMBER ("upgrades.2.move_speed"; "" for `value` itself), or nothing.
std::optional<std::string> find_wild_number(const engine::Value& value);

}  // namespace game
