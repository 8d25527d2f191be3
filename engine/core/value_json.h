#pragma once
// The whole value type, and the conversions of vectors and colours.

#include <nlohmann/json.hpp>

#include "engine/core/value.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {

// Vectors are written {"x": .., "y": ..}; colours as their "#aarrggbb" text.
void to_json(Value& j, const Vec2& v);
void from_json(const Value& j, Vec2& v);
void to_json(Value& j, const Color& c);
void from_json(const Value& j, Color& c);

// Number of a value that may be any JSON number (or a boolean); `fallback` otherwise.
double value_number(const Value& v, double fallback = 0.0);

}  // namespace engine
