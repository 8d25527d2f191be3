/*
 * Writes content records onto live bodies and reads attributes back out of them. A record's shape
 * is checked first, then its fields are applied one by one. Stats go in as raw values, from which
 * Stats later recomputes the effective ones. Enemy growth multiplies those raw values, so it
 * follows them, and health is filled last because it is bounded by the maximum at that moment.
 */
#include "src/components/stats/content_record.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/property_field.h"
#include "engine/physics/collision_object_2d.h"
#include "src/components/stats/stats.h"
#include "src/core/behaviour_receiver.h"
#include "src/core/enemy_record_target.h"
#include "src/core/global.h"
#include "src/core/services.h"

namespace game::content_record {

namespace {

// A stat key goes through set_raw_value, which keeps it across recomputations and requests one.
// Any other name, such as armor_per_str, is set as a plain field and takes effect when the next
// recomputation reads it.
void set_stats_from(Stats& stats, const engine::Value& values) {
  if (!values.is_object()) return;
  for (const auto& [key, value] : values.items()) {
    const bool stored = Stats::stat_key(key)
                            ? value.is_number() && stats.set_raw_value(key, value.get<double>())
                            : stats.set(key, value);
    if (!stored) engine::log_error("Invalid stat: " + key + " = " + value.dump());
  }
}

// The record's value at `key` as an F; nothing when the key is absent, and nothing but a
// logged error when the value has the wrong type or is out of F's range.
template <class F>
std::optional<F> record_field(const engine::Value& data, const char* key, const engine::Node& body) {
  if (!data.contains(key)) return std::nullopt;
  std::optional<F> value = engine::value_as<F>(data[key]);
  if (!value)
    engine::log_error(std::string("Invalid enemy field ") + key + " = " + data[key].dump() + ": " +
                      body.get_name());
  return value;
}

// A layer name or a list of them as bits: an empty text is no layer, an unknown name is
// layer 1 (bit 0).
uint32_t layer_bits(const engine::Value& names) {
  std::vector<engine::Value> listed;
  if (names.is_string()) listed.push_back(names);
  if (names.is_array()) listed.assign(names.begin(), names.end());
  uint32_t bits = 0;
  for (const engine::Value& name : listed) {
    if (name.is_string() && !name.get_ref<const std::string&>().empty()) {
      // Names on the same layer merge; layers 0 and 2 give 1 | 4 = 5.
      bits |= 1u << global().get_layer(name.get<std::string>());
    }
  }
  return bits;
}

}  // namespace

void apply_character(engine::Node& body, const engine::Value& data) {
  auto* stats = body.get_node_as<Stats>("stats");
  if (!data.is_object()) {
    engine::log_error("Invalid character record: " + data.dump());
    return;
  }
  if (!stats) {
    engine::log_error("Body has no stats: " + body.get_name());
    return;
  }
  set_stats_from(*stats, data.value("stats", engine::Value::object()));
  // With a max_health of 100 in the record, health becomes 100 here. Attribute bonuses enter the
  // maximum at the requested recomputation, which does not refill health.
  stats->set_current_health(stats->get_max_health());
}

void apply_enemy(EnemyRecordTarget& body, const engine::Value& data) {
  engine::CollisionObject2D& node = body.record_body();
  if (!data.is_object()) {
    engine::log_error("Invalid enemy record: " + data.dump());
    return;
  }
  const std::optional<int> level = record_field<int>(data, "level", node);
  if (level) body.set_level(*level);
  if (auto experience = record_field<double>(data, "experience", node)) body.set_experience(*experience);
  if (auto knockback = record_field<double>(data, "damage_knockback", node))
    body.set_damage_knockback(*knockback);
  if (data.contains("drops")) body.set_drops(data["drops"]);
  if (const engine::Value& behaviours = data.value("behaviours", engine::Value()); behaviours.is_array()) {
    add_behaviours(body.record_behaviours(), behaviours);
  }
  // Present even with an empty value: the scene's bits are cleared.
  if (data.contains("collision_layer")) node.set_collision_layer(layer_bits(data["collision_layer"]));
  if (data.contains("collision_mask")) node.set_collision_mask(layer_bits(data["collision_mask"]));
  Stats& stats = body.record_stats();
  set_stats_from(stats, data.value("stats", engine::Value::object()));

  if (level && *level > 1) {
    const engine::Value& buff = data.value("buff_per_level", engine::Value());
    // Growth is linear in the level itself: 0.1 at level 3 gives a factor of 1.3. Without a buff
    // the factor is 1.0.
    const auto factor = [&](const char* key) {
      return 1.0 +
             (buff.is_object() ? engine::value_number(buff.value(key, engine::Value(0))) : 0.0) * *level;
    };
    // Scales the raw value, not the effective one, so that bonuses are not multiplied in and then
    // added again by the recomputation.
    stats.set_raw_value("max_health", stats.get_raw_value(StatKey::max_health) * factor("max_health"));
    // 55 with a factor of 1.3 is 71.5 and becomes 71; 90 gives 117 and stops at 100. The cap holds
    // for the raw value, and agility may still add to it.
    stats.set_raw_value(
        "move_speed",
        std::trunc(std::min(stats.get_raw_value(StatKey::move_speed) * factor("move_speed"), 100.0)));
    body.set_experience(body.get_experience() * factor("experience"));
  }
  stats.set_current_health(stats.get_max_health());
}

void add_behaviours(BehaviourReceiver& container, const engine::Value& behaviours) {
  for (const engine::Value& entry : behaviours) {
    if (entry.is_string()) {
      container.add_behaviour(entry.get<std::string>(), nullptr, {});
    } else if (entry.is_object()) {
      const engine::Value& entry_data = entry.value("data", engine::Value());
      const bool to_player =
          entry_data.is_object() && entry_data.value("target", engine::Value()) == "player";
      container.add_behaviour(entry.value("id", ""), entry_data,
                              to_player ? global().player.node_handle() : engine::Handle<engine::Node>{});
    }
  }
}

engine::Value attribute_values(const Stats& stats) {
  engine::Value attrs = engine::Value::object();
  // Each name in STATS_ATTRS must be a stat key, since the lookup result is dereferenced directly.
  // Raw values leave out the bonuses, which a recomputation adds by itself.
  for (std::string_view attr : STATS_ATTRS)
    attrs[std::string(attr)] = stats.get_raw_value(*Stats::stat_key(attr));
  return attrs;
}

// Recomputes at once instead of requesting it, because the fill needs the new maximum and a
// request is served only in a later update.
void refresh_character(Stats& stats) {
  stats._apply_modifiers();
  stats.set_current_health(stats.get_max_health());
}

}  // namespace game::content_record
