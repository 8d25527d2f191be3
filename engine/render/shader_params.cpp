/*
 * Sets and reads a sprite's look by parameter name. `set` finds the field by its name and hands it
 * to the `read` overload for its type, which writes only once the value has passed, so a refused
 * value leaves the field as it was.
 */
#include "engine/render/shader_params.h"

#include "engine/core/log.h"
#include "engine/core/value_json.h"

namespace engine {
namespace {

bool read(const Value& v, bool& out) {
  if (!v.is_boolean()) return false;
  out = v.get<bool>();
  return true;
}

bool read(const Value& v, Color& out) {
  if (!v.is_string()) return false;
  const std::optional<Color> c = Color::parse(v.get<std::string>());
  if (c) out = *c;
  return c.has_value();
}

}  // namespace

bool ShaderParams::set(std::string_view name, const Value& value) {
  bool ok = false;
  if (name == "add_color") {
    ok = read(value, add_color);
  } else if (name == "color") {
    ok = read(value, color);
  } else if (name == "add_border") {
    ok = read(value, add_border);
  } else if (name == "border_color") {
    ok = read(value, border_color);
  } else {
    log_error("Unknown shader parameter: " + std::string(name));
    return false;
  }
  // An unknown name has already returned above, so a refusal is logged once.
  if (!ok) log_error("Invalid shader parameter: " + std::string(name) + " = " + value.dump());
  return ok;
}

Value ShaderParams::get(std::string_view name) const {
  if (name == "add_color") return add_color;
  if (name == "color") return color;
  if (name == "add_border") return add_border;
  if (name == "border_color") return border_color;
  // Unlike `set`, asking for an unknown name logs nothing.
  return nullptr;
}

}  // namespace engine
