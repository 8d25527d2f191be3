/*
 * Converts vectors and colours through the to_json/from_json pairs that nlohmann::json finds by
 * argument type, and reads loosely typed numbers.
 */
#include "engine/core/value_json.h"

namespace engine {

void to_json(Value& j, const Vec2& v) {
  j = Value{{"x", v.x}, {"y", v.y}};
}

void from_json(const Value& j, Vec2& v) {
  // A two-element array is read too; otherwise both keys must exist, as at() throws on a missing
  // one.
  if (j.is_array() && j.size() == 2) {
    v = {j[0].get<float>(), j[1].get<float>()};
  } else {
    v = {j.at("x").get<float>(), j.at("y").get<float>()};
  }
}

void to_json(Value& j, const Color& c) {
  j = c.to_html();
}

void from_json(const Value& j, Color& c) {
  auto parsed = Color::parse(j.get<std::string>());
  if (!parsed) throw nlohmann::json::other_error::create(501, "not a colour: " + j.get<std::string>(), &j);
  c = *parsed;
}

double value_number(const Value& v, double fallback) {
  if (v.is_number()) return v.get<double>();
  if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
  return fallback;
}

}  // namespace engine
