#pragma once

#include <span>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/value_json.h"
#include "engine/math/vec2.h"

namespace game {

// Stateless helpers for the game's dictionaries: dotted-path access ("player.coins"),
// deep merge and shallow patch, and the rule by which modifier records change stats.
class FP {
 public:
  FP() = delete;

  // The value at a dotted path; `fallback` as soon as the path breaks (a step into
  // something that is not an object or list, an empty one, a missing key or null).
  // List steps take a decimal index.
  static engine::Value safe_get(const engine::Value& obj, std::string_view path,
                                const engine::Value& fallback = nullptr);
  // Stores `value` at a dotted path. With `create`, missing objects on the way are
  // made; without it, a missing key anywhere gives false. A step through anything
  // but an object or list gives false; nothing past the break is changed.
  static bool safe_set(engine::Value& obj, std::string_view path, const engine::Value& value,
                       bool create = true);

  // A copy of `source` with `patch` merged in: objects key by key, lists appended,
  // other values replaced.
  static engine::Value merge_dictionary(const engine::Value& source, const engine::Value& patch);
  // A copy of `source` whose keys from `patch` are replaced whole.
  static engine::Value patch_dictionary(const engine::Value& source, const engine::Value& patch);

  // Scale of an effect drawn for `initial_area` at `initial_factor`, grown to `area`.
  static engine::Vec2 calculate_scale_from_area(double area, double initial_area, double initial_factor);

  // The modifier value rule: a text ending in "%" adds that share of `value`, any
  // other text is read as a number and added, a number is added.
  static double add_modifier_value(double value, const engine::Value& modifier);
  // The number a text holds ("10%" -> 10, "-2.5" -> -2.5); 0 when it holds none.
  static double number_in_text(std::string_view text);
  // For each key that both sides have (the source's not null), the target's value
  // becomes add_modifier_value(target, source). Later keys see earlier results, so
  // percentages compound in the order modifiers are applied.
  static void apply_modifiers(engine::Value& target, const engine::Value& source,
                              std::span<const std::string_view> modifier_key);
  // The same on an object's properties.
  static void apply_modifiers(engine::Object& target, const engine::Value& source,
                              std::span<const std::string_view> modifier_key);
};

}  // namespace game
