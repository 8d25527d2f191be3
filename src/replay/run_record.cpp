#include "src/replay/run_record.h"

#include "engine/core/log.h"
#include "engine/platform/system.h"
#include "src/core/global.h"
#include "src/core/run_history.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/replay/replay_player.h"
#include "src/replay/replay_recorder.h"

namespace game {

engine::Value run_entry(const Global& hub, int wave) {
  const engine::Value& log = hub.log_data;
  const auto logged = [&log](const char* key, const engine::Value& fallback) {
    return log.value(key, fallback);
  };
  // Minutes are enough to tell runs apart in the list.
  const std::string date = engine::datetime_text(engine::local_datetime(), ' ').substr(0, 16);
  engine::Value entry = {
      {"date", date},
      {"difficulty", int(hub.session.difficulty)},
      {"wave", wave},
      {"time", hub.time_ellapsed},
      {"kills", hub.kills},
      {"level", int(engine::value_number(logged("player_level", 1), 1))},
      {"spell_damage", logged("spell_damage", engine::Value::object())},
      {"kill_line", logged("kill_line", engine::Value::array())},
      {"kill_step", int(engine::value_number(logged("kill_step", Global::KILL_STEP), Global::KILL_STEP))},
      {"game_speed", settings().get_game_speed()}};
  const ReplayRecorder* recorder = ReplayRecorder::current();
  if (const std::string name = recorder ? recorder->recording_name() : std::string(); !name.empty())
    entry["replay"] = name;
  return entry;
}

namespace {

bool same_run(const engine::Value& kept, const engine::Value& replayed) {
  for (const char* key : {"difficulty", "wave", "time", "kills", "level", "spell_damage", "kill_line"}) {
    if (kept.value(key, engine::Value()) != replayed.value(key, engine::Value())) return false;
  }
  return true;
}

// A run played back from its replay is in the history already: its entry as kept there
// (with the bests it beat, so that its death summary looks as it did), or, once gone
// from the history, the run as it ends now, beating nothing.
engine::Value replayed_run(const Global& hub, int wave, const std::string& file_name) {
  engine::Value entry = run_entry(hub, wave);
  RunHistory history;
  history.load();
  for (const engine::Value& kept : history.runs()) {
    if (kept.value("replay", engine::Value()) == file_name && same_run(kept, entry)) return kept;
  }
  std::optional<engine::Value> checked = RunHistory::checked_entry(entry);
  if (!checked) return nullptr;
  if (!file_name.empty()) (*checked)["replay"] = file_name;
  return *checked;
}

}  // namespace

engine::Value record_run(const Global& hub, int wave) {
  if (const ReplayPlayer* player = ReplayPlayer::current())
    return replayed_run(hub, wave, player->file_name());
  RunHistory history;
  history.load();
  engine::Value entry = run_entry(hub, wave);
  if (!history.add(entry)) {
    engine::log_error("Invalid run entry: " + entry.dump());
    return nullptr;
  }
  history.save();
  return entry;
}

}  // namespace game
