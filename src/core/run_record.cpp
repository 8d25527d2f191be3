/*
 * Builds a history entry from the hub's counters and run log, then files it. record_run loads the
 * history afresh on each call, and RunHistory::add both checks the entry and writes the beaten
 * bests into it, so the returned entry holds more than run_entry put there.
 */
#include "src/core/run_record.h"

#include "engine/core/log.h"
#include "engine/platform/system.h"
#include "src/core/global.h"
#include "src/core/run_history.h"

namespace game {

engine::Value run_entry(const Global& hub, int wave) {
  const engine::Value& log = hub.log_data;
  const auto logged = [&log](const char* key, const engine::Value& fallback) {
    return log.value(key, fallback);
  };
  // Minutes are enough to tell runs apart in the list.
  const std::string date = engine::datetime_text(engine::local_datetime(), ' ').substr(0, 16);
  return {
      {"date", date},
      {"difficulty", int(hub.session.difficulty)},
      {"wave", wave},
      {"time", hub.time_ellapsed},
      {"kills", hub.kills},
      {"level", int(engine::value_number(logged("player_level", 1), 1))},
      {"spell_damage", logged("spell_damage", engine::Value::object())},
      {"kill_line", logged("kill_line", engine::Value::array())},
      {"kill_step", int(engine::value_number(logged("kill_step", Global::KILL_STEP), Global::KILL_STEP))}};
}

engine::Value record_run(const Global& hub, int wave) {
  RunHistory history;
  history.load();
  engine::Value entry = run_entry(hub, wave);
  // A refused entry ends here, before save, so the history file stays as it was.
  if (!history.add(entry)) {
    engine::log_error("Invalid run entry: " + entry.dump());
    return nullptr;
  }
  // The entry is returned whatever save reports.
  history.save();
  return entry;
}

}  // namespace game
