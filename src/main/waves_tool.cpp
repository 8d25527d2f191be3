/*
 * Files the generated plans in one JSON object under keys counting up from from + 1, so index 4
 * becomes "5".
 */
#include "src/main/waves_tool.h"

#include "engine/io/json.h"
#include "src/systems/mob/waves_data.h"

namespace game {

std::string waves_tool_text(int from, int count) {
  engine::Value plans = engine::Value::object();
  int number = from + 1;
  for (engine::Value& plan : WavesData::generate(from, count))
    plans[std::to_string(number++)] = std::move(plan);
  return engine::to_json_text(plans);
}

}  // namespace game
