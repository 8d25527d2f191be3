// The text of a wave plan file: the JSON reader and the plan checks, then the
// spawner's batch arithmetic on every event kept. Kept plans pass the checks again
// unchanged once written the way the editor writes them.

#include <cstdint>
#include <string_view>

#include "engine/core/random.h"
#include "engine/io/json.h"
#include "src/systems/mob/mob_system.h"
#include "src/systems/mob/waves_data.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  game::fuzz::quiet_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::optional<engine::Value> json =
      engine::parse_json(std::string_view(reinterpret_cast<const char*>(bytes), size));
  if (!json) return 0;
  const game::WavePlans plans = game::WavesData::from_json(*json, "fuzz");

  engine::Value file = engine::Value::object();
  for (size_t i = 0; i < plans.size(); ++i) file[std::to_string(i + 1)] = plans[i];
  const std::optional<engine::Value> reread = engine::parse_json(engine::to_json_text(file));
  FUZZ_CHECK(reread && game::WavesData::from_json(*reread, "fuzz") == plans);

  engine::Random random(7);
  for (const engine::Value& plan : plans) {
    const double low = engine::value_number(plan.value("min_spawn_size", engine::Value(1)));
    const double high = engine::value_number(plan.value("max_spawn_size", engine::Value(1)));
    for (const engine::Value& event : plan["events"]) {
      const double left = engine::value_number(event["data"]["size"]);
      const int batch =
          game::MobSystem::draw_batch_size(low, high, left, game::MobSystem::MAX_ENEMIES_ALIVE, random);
      FUZZ_CHECK(batch >= 1 && batch <= game::MobSystem::MAX_ENEMIES_ALIVE);
    }
  }
  return 0;
}
