#pragma once
// The look of a sprite, set by name as a material's parameters are:
//   "add_color" (bool) and "color": drawn as one solid colour (a hit flash);
//   "add_border" (bool) and "border_color": a one-texel outline around it.
// Alpha of `color` and `border_color` fades the look; the item's tint still applies
// its alpha.

#include <string_view>

#include "engine/core/value.h"
#include "engine/math/color.h"

namespace engine {

class ShaderParams {
 public:
  bool add_color = false;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  bool add_border = false;
  Color border_color{0.0f, 0.0f, 0.0f, 1.0f};

  // False, logged ("Unknown shader parameter: " or "Invalid shader parameter: "),
  // for an unknown name or a value of the wrong kind.
  bool set(std::string_view name, const Value& value);
  // Null for an unknown name.
  Value get(std::string_view name) const;
};

}  // namespace engine
