/*
 * Searches a JSON value depth first, stops at the first number out of bounds and builds its dotted
 * path as the recursion returns.
 */
#include "src/core/content_limits.h"

#include <cmath>

#include "engine/core/value_json.h"

namespace game {

std::optional<std::string> find_wild_number(const engine::Value& value) {
  if (value.is_number()) {
    const double number = value.get<double>();
    if (std::isfinite(number) && std::fabs(number) <= MAX_CONTENT_NUMBER) return std::nullopt;
    // An empty path means this value itself is at fault, while nullopt means nothing was found.
    return std::string();
  }
  const auto below = [](const std::string& key, const std::string& rest) {
    // An empty rest adds no trailing dot.
    return rest.empty() ? key : key + "." + rest;
  };
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) {
      if (std::optional<std::string> path = find_wild_number(child)) return below(key, *path);
    }
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) {
      if (std::optional<std::string> path = find_wild_number(value[i]))
        return below(std::to_string(i), *path);
    }
  }
  return std::nullopt;
}

}  // namespace game
