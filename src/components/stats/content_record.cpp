#include "src/components/stats/content_record.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "src/components/stats/stats.h"
#include "src/core/behaviour_receiver.h"
#include "src/core/global.h"
#include "src/core/services.h"

namespace game::content_record {

namespace {

void set_stats_from(Stats& stats, const engine::Value& values) {
  if (!values.is_object()) return;
  for (const auto& [key, value] : values.items()) {
    const bool stored = Stats::stat_key(key)
                            ? value.is_number() && stats.set_raw_value(key, value.get<double>())
                            : stats.set(key, value);
    if (!stored) engine::log_error("Invalid stat: " + key + " = " + value.dump());
  }
}

void set_body_field(engine::Node& body, const std::string& name, const engine::Value& value) {
  if (!body.set(name, value)) engine::log_error("Body has no field " + name + ": " + body.get_name());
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
  stats->set_current_health(stats->get_max_health());
}

void apply_enemy(engine::Node& body, const engine::Value& data) {
  auto* stats = body.get_node_as<Stats>("stats");
  if (!data.is_object()) {
    engine::log_error("Invalid enemy record: " + data.dump());
    return;
  }
  if (!stats) {
    engine::log_error("Body has no stats: " + body.get_name());
    return;
  }
  for (const char* key : {"level", "experience", "damage_knockback", "drops"}) {
    if (data.contains(key)) set_body_field(body, key, data[key]);
  }
  if (const engine::Value& behaviours = data.value("behaviours", engine::Value()); behaviours.is_array()) {
    auto* container = body.get_node_as<BehaviourReceiver>("behaviour_container");
    for (const engine::Value& entry : behaviours) {
      if (!container) break;
      if (entry.is_string()) {
        container->add_behaviour(entry.get<std::string>(), nullptr, {});
      } else if (entry.is_object()) {
        const engine::Value& entry_data = entry.value("data", engine::Value());
        const bool to_player =
            entry_data.is_object() && entry_data.value("target", engine::Value()) == "player";
        container->add_behaviour(entry.value("id", ""), entry_data,
                                 to_player ? global().player.node_handle() : engine::Handle<engine::Node>{});
      }
    }
  }
  // Present even with an empty value: the scene's bits are cleared.
  for (const char* key : {"collision_layer", "collision_mask"}) {
    if (!data.contains(key)) continue;
    std::vector<engine::Value> names;
    if (data[key].is_string()) names.push_back(data[key]);
    if (data[key].is_array()) names.assign(data[key].begin(), data[key].end());
    uint32_t bits = 0;
    for (const engine::Value& name : names) {
      // An empty text is no layer; an unknown name is layer 1 (bit 0).
      if (name.is_string() && !name.get_ref<const std::string&>().empty()) {
        bits |= 1u << global().get_layer(name.get<std::string>());
      }
    }
    set_body_field(body, key, bits);
  }
  set_stats_from(*stats, data.value("stats", engine::Value::object()));

  const int level = int(engine::value_number(data.value("level", engine::Value(1)), 1));
  if (level > 1) {
    const engine::Value& buff = data.value("buff_per_level", engine::Value());
    const auto factor = [&](const char* key) {
      return 1.0 + (buff.is_object() ? engine::value_number(buff.value(key, engine::Value(0))) : 0.0) * level;
    };
    stats->set_raw_value("max_health", stats->get_raw_value(StatKey::max_health) * factor("max_health"));
    stats->set_raw_value(
        "move_speed",
        std::trunc(std::min(stats->get_raw_value(StatKey::move_speed) * factor("move_speed"), 100.0)));
    if (std::optional<engine::Value> experience = body.get("experience")) {
      set_body_field(body, "experience", engine::value_number(*experience) * factor("experience"));
    }
  }
  stats->set_current_health(stats->get_max_health());
}

engine::Value attribute_values(const Stats& stats) {
  engine::Value attrs = engine::Value::object();
  for (std::string_view attr : STATS_ATTRS)
    attrs[std::string(attr)] = stats.get_raw_value(*Stats::stat_key(attr));
  return attrs;
}

void refresh_character(Stats& stats) {
  stats._apply_modifiers();
  stats.set_current_health(stats.get_max_health());
}

}  // namespace game::content_record
