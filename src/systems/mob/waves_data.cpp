#include "src/systems/mob/waves_data.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/atomic_file.h"
#include "engine/io/data_root.h"
#include "engine/io/json.h"
#include "src/core/global_enums.h"
#include "src/core/services.h"

namespace game {

namespace {

engine::Value spawn_event(std::string_view id, int size) {
  engine::Value event = engine::Value::object();
  event["type"] = int(WAVE_EVENTS::SPAWN);
  event["data"] = {{"id", std::string(id)}, {"size", size}};
  return event;
}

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
  WavePlans plans;
  const std::optional<std::string> text = engine::read_file(path);
  if (!text) return plans;
  const std::optional<engine::Value> json = engine::parse_json(*text);
  if (!json || !json->is_object()) return plans;
  for (const auto& [key, plan] : json->items()) {
    if (!plan.is_object() || !plan.contains("events") || !plan["events"].is_array()) {
      engine::log_error("Invalid wave plan: " + key);
      continue;
    }
    plans.push_back(plan);
  }
  return plans;
}

bool WavesData::persist(const WavePlans& waves, const std::filesystem::path& path) {
  engine::Value file = engine::Value::object();
  for (size_t i = 0; i < waves.size(); ++i) file[std::to_string(i + 1)] = waves[i];
  return engine::write_json_file(path, file);
}

WavePlans WavesData::generate(int current_size, int generate_size) {
  WavePlans plans;
  plans.reserve(size_t(std::max(generate_size, 0)));
  for (int i = current_size; i < current_size + generate_size; ++i) plans.push_back(generate_wave(i));
  return plans;
}

engine::Value WavesData::generate_wave(int wave_index) {
  const int s = std::max(wave_index, 1);
  const int m = s;
  const int b = std::clamp(s - 8, 1, s);
  const int p = 50 + size_increase * s - b - m - 2;
  const int e = s + 5;
  const int q = std::clamp(p / e, 10, 100);
  const int expected_size = 100 + size_increase * s;
  const int calculated_size = 52 + q * e + m + b;
  const int f = 20 + std::max(expected_size - calculated_size, 0);

  std::vector<engine::Value> shuffled;
  shuffled.reserve(size_t(e + b + m + 1));
  for (int i = 0; i < e; ++i) shuffled.push_back(spawn_event(pick(enemies_types), q));
  for (int i = 0; i < b; ++i) shuffled.push_back(spawn_event("book", 1));
  for (int i = 0; i < m; ++i) shuffled.push_back(spawn_event(pick(mini_bosses_types), 1));
  shuffled.push_back(spawn_event(bosses_types[0], 1));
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
