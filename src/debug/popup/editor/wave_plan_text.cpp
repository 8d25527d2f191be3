/*
 * Turns plan JSON into display text and typed text back into JSON, holding no state between calls.
 * The readers tolerate incomplete plans: a missing events array counts as empty and a missing
 * field prints as nothing. The header line and the id check look at spawn events only, while
 * typing writes straight into the entry it is given.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/popup/editor/wave_plan_text.h"

#include <cmath>
#include <utility>

#include "src/classes/global_enums.h"
#include "src/debug/text_number.h"
#include "src/systems/mob/spawn_id_scene.h"

namespace game {

namespace {

bool is_spawn(const engine::Value& event) {
  return event.is_object() &&
         engine::value_number(event.value("type", engine::Value(-1)), -1) == double(int(WAVE_EVENTS::SPAWN));
}

// Returns a reference into the plan, so the plan must outlive it; the static empty array keeps the
// fallback reference valid too.
const engine::Value& events_of(const engine::Value& plan) {
  static const engine::Value none = engine::Value::array();
  return plan.is_object() && plan.contains("events") && plan["events"].is_array() ? plan["events"] : none;
}

std::string text_field(const engine::Value& entry, const char* key) {
  if (!entry.is_object() || !entry.contains(key)) return {};
  const engine::Value& v = entry[key];
  return v.is_string() ? v.get<std::string>() : number_text(v);
}

}  // namespace

// Strings come back without JSON quotes. 12.0 gives "12" and 2.5 goes through dump; the 1e15 limit
// keeps the cast to long long in range.
std::string number_text(const engine::Value& number) {
  if (!number.is_number()) return number.is_string() ? number.get<std::string>() : number.dump();
  const double v = number.get<double>();
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string((long long)v);
  return number.dump();
}

std::string wave_header_text(const engine::Value& plan, int index) {
  double total = 0;
  std::vector<std::pair<std::string, double>> per_id;
  for (const engine::Value& event : events_of(plan)) {
    if (!is_spawn(event)) continue;
    const engine::Value& data = event.value("data", engine::Value::object());
    const double size = engine::value_number(data.value("size", engine::Value(0)));
    const std::string id = text_field(data, "id");
    total += size;
    // A linear search over a vector keeps first-seen order, which a map would lose. Events jelly
    // 20, bat 5, jelly 3 give a total of 28 and "jelly x23, bat x5".
    auto it = std::find_if(per_id.begin(), per_id.end(), [&](const auto& p) { return p.first == id; });
    if (it == per_id.end()) {
      per_id.emplace_back(id, size);
    } else {
      it->second += size;
    }
  }
  std::string text = "#" + std::to_string(index + 1) + "  spawns: " + number_text(total) + " (" +
                     text_field(plan, "min_spawn_size") + " - " + text_field(plan, "max_spawn_size") +
                     " max alive " + text_field(plan, "max_enemies_alive") + ")\n";
  for (size_t i = 0; i < per_id.size(); ++i) {
    if (i > 0) text += ", ";
    text += per_id[i].first + " x" + number_text(per_id[i].second);
  }
  return text;
}

std::string event_text(const engine::Value& entry) {
  if (text_field(entry, "id") != "mob") return text_field(entry, "id") + " " + text_field(entry, "size");
  std::string text = "mob " + text_field(entry, "spawn_id");
  if (entry.contains("spawn_size")) text += " " + text_field(entry, "spawn_size");
  return text + " " + text_field(entry, "spawn_type");
}

EventTextResult apply_event_text(engine::Value& entry, const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  // The <= lets empty text still yield one empty part, so parts.front() is valid. "skeleton 12"
  // splits at 8, then ends at 11.
  while (from <= text.size()) {
    const size_t blank = std::min(text.find(' ', from), text.size());
    parts.push_back(text.substr(from, blank - from));
    from = blank + 1;
  }
  const std::string id = parts.front();
  if (!entry.is_object()) entry = engine::Value::object();
  if (id == "mob") {
    // Must be read before the id is overwritten below. Typing "mob" over skeleton 12 leaves size
    // 12 in place and returns MOB_KEPT.
    const bool was_mob = text_field(entry, "id") == "mob";
    entry["id"] = "mob";
    return was_mob ? EventTextResult::MOB_REFUSED : EventTextResult::MOB_KEPT;
  }
  entry["size"] = parts.size() > 1 ? whole_number(parts[1]) : 0;
  entry["id"] = id;
  return EventTextResult::CHANGED;
}

std::vector<std::string> invalid_spawn_ids(const WavePlans& plans) {
  std::vector<std::string> errors;
  const SpawnIdScene& scenes = spawn_id_scene();
  for (size_t wave = 0; wave < plans.size(); ++wave) {
    const engine::Value& events = events_of(plans[wave]);
    for (size_t i = 0; i < events.size(); ++i) {
      if (!is_spawn(events[i])) continue;
      const std::string id = text_field(events[i].value("data", engine::Value::object()), "id");
      std::string checked = id;
      // Erases until none is left, including one formed by an earlier erase: "momob_b_bat" becomes
      // "mob_bat", then "bat". The error still quotes the id as written.
      for (size_t at; (at = checked.find("mob_")) != std::string::npos;) checked.erase(at, 4);
      if (scenes.contains(checked)) continue;
      errors.push_back("Invalid id \"" + id + "\" at wave #" + std::to_string(wave + 1) + " event #" +
                       std::to_string(i + 1) + " ");
    }
  }
  return errors;
}

}  // namespace game

#endif
