/*
 * Loads wave plans from JSON, checks them, writes them back, and generates new ones by formula.
 * Loading passes the parsed file through a check of each plan and event, which builds a cleaned
 * copy: bad parts are logged and left out while the rest survives. The generator works from the
 * wave index alone, plus the engine's shared random source, so with a given seed the result
 * depends on the order of its draws.
 */
#include "src/systems/mob/waves_data.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/atomic_file.h"
#include "engine/io/data_root.h"
#include "engine/io/json.h"
#include "src/classes/global_enums.h"
#include "src/core/content_limits.h"
#include "src/core/services.h"

namespace game {

namespace {

engine::Value spawn_event(std::string_view id, int size) {
  engine::Value event = engine::Value::object();
  event["type"] = int(WAVE_EVENTS::SPAWN);
  event["data"] = {{"id", std::string(id)}, {"size", size}};
  return event;
}

// The range ends at N - 1, the last valid index, so the array must hold at least one entry.
template <size_t N>
std::string_view pick(const std::array<std::string_view, N>& kinds) {
  return kinds[size_t(engine::rng().randi_range(0, int64_t(N) - 1))];
}

}  // namespace

std::filesystem::path WavesData::plan_file() {
  const Services* services = Services::current();
  const std::filesystem::path root = services ? services->content_root() : engine::data_root().path;
  return root / "src" / "systems" / "mob" / "waves.json";
}

bool WavesData::plan_file_writable() {
  return engine::data_root().kind == engine::DataRootKind::SOURCE_TREE;
}

WavePlans WavesData::load(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code overload does not throw on a path that cannot be examined; such a path counts
  // as missing.
  if (!std::filesystem::exists(path, ec)) return {};
  const std::optional<engine::Value> json = engine::read_json_file(path);  // logs its own errors
  return json ? from_json(*json, path.string()) : WavePlans();
}

WavePlans WavesData::from_json(const engine::Value& json, const std::string& source) {
  WavePlans plans;
  const std::string in_file = " (" + source + ")";
  if (!json.is_object()) {
    engine::log_error("Wave plan file is not a JSON object, using generated waves" + in_file);
    return plans;
  }
  for (const auto& [key, plan] : json.items()) {
    if (!plan.is_object() || !plan.contains("events") || !plan["events"].is_array()) {
      engine::log_error("Invalid wave plan: " + key + in_file);
      continue;
    }
    // Plans are packed without gaps: if the second of three is rejected, the third becomes wave 2.
    plans.push_back(checked_plan(plan, key, in_file));
  }
  return plans;
}

engine::Value WavesData::checked_plan(const engine::Value& plan, const std::string& key,
                                      const std::string& in_file) {
  engine::Value out = engine::Value::object();
  for (const auto& [field, value] : plan.items()) {
    if (field == "events") {
      // The reference is used only within this branch, because adding another field to the ordered
      // object may move the array.
      engine::Value& events = out["events"] = engine::Value::array();
      for (size_t i = 0; i < value.size(); ++i) {
        // The index logged is the position in the input, which differs from the position in the
        // output once an event has been dropped.
        if (std::string problem = event_problem(value[i]); !problem.empty()) {
          engine::log_error("Invalid wave event: " + key + ".events." + std::to_string(i) + ": " + problem +
                            in_file);
        } else {
          events.push_back(value[i]);
        }
      }
      if (events.empty()) engine::log_error("Wave plan without events: " + key + in_file);
      continue;
    }
    // These three limits must be numbers; other extra fields may have any type and are only
    // searched for numbers out of range.
    const bool counts =
        field == "min_spawn_size" || field == "max_spawn_size" || field == "max_enemies_alive";
    if ((counts && !value.is_number()) || find_wild_number(value)) {
      engine::log_error("Invalid wave plan value: " + key + "." + field + " = " + value.dump() + in_file);
    } else {
      out[field] = value;
    }
  }
  return out;
}

// The checks go from the outside in, and each relies on the one before: id and size are looked up
// only once data is known to be an object.
std::string WavesData::event_problem(const engine::Value& event) {
  if (!event.is_object()) return "not an object";
  const auto data = event.find("data");
  if (data == event.end() || !data->is_object()) return "no data object";
  const auto id = data->find("id");
  if (id == data->end() || !id->is_string() || id->get_ref<const std::string&>().empty())
    return "no enemy id";
  const auto size = data->find("size");
  if (size == data->end() || !size->is_number() || size->get<double>() < 0) return "no size of 0 or more";
  if (std::optional<std::string> wild = find_wild_number(event)) return "number out of range at " + *wild;
  return {};
}

bool WavesData::persist(const WavePlans& waves, const std::filesystem::path& path) {
  engine::Value file = engine::Value::object();
  // Order matters here, since loading numbers waves by position: sorted keys would put "10" before
  // "2".
  for (size_t i = 0; i < waves.size(); ++i) file[std::to_string(i + 1)] = waves[i];
  return engine::write_json_file(path, file);
}

WavePlans WavesData::generate(int current_size, int generate_size) {
  WavePlans plans;
  // A negative count would turn into a huge size_t, so it reserves nothing, and the loop below
  // then makes no plans.
  plans.reserve(size_t(std::max(generate_size, 0)));
  for (int i = current_size; i < current_size + generate_size; ++i) plans.push_back(generate_wave(i));
  return plans;
}

engine::Value WavesData::generate_wave(int wave_index) {
  // Indices 0 and 1 both give s = 1, so their counts match; s of at least 1 also keeps the clamp
  // bounds for b in order.
  const int s = std::max(wave_index, 1);
  const int m = s;
  const int b = std::clamp(s - 8, 1, s);
  const int p = 50 + size_increase * s - b - m - 2;
  const int e = s + 5;
  const int q = std::clamp(p / e, 10, 100);
  const int expected_size = 100 + size_increase * s;
  const int calculated_size = 52 + q * e + m + b;
  // With q unclamped, the added part is what the division p / e leaves over. For s = 10: b = 2, p
  // = 236, e = 15, q = 15, and 300 - 289 = 11 = 236 % 15, so f = 31.
  const int f = 20 + std::max(expected_size - calculated_size, 0);

  std::vector<engine::Value> shuffled;
  shuffled.reserve(size_t(e + b + m + 1));
  for (int i = 0; i < e; ++i) shuffled.push_back(spawn_event(pick(enemies_types), q));
  for (int i = 0; i < b; ++i) shuffled.push_back(spawn_event("book", 1));
  for (int i = 0; i < m; ++i) shuffled.push_back(spawn_event(pick(mini_bosses_types), 1));
  shuffled.push_back(spawn_event(bosses_types[0], 1));
  // The jelly and thief events are added afterwards, so they stay at the front whatever the
  // shuffle does.
  engine::rng().shuffle(shuffled);

  engine::Value events = engine::Value::array();
  events.push_back(spawn_event("jelly", f));
  events.push_back(spawn_event("thief", 1));
  for (engine::Value& event : shuffled) events.push_back(std::move(event));

  engine::Value plan = engine::Value::object();
  plan["events"] = std::move(events);
  plan["min_spawn_size"] = min_spawn_size;
  plan["max_spawn_size"] = max_spawn_size;
  plan["max_enemies_alive"] = max_enemies_alive;
  return plan;
}

}  // namespace game
