/*
 * Keeps the best figures for each difficulty and a list of recent runs, newest first, in a JSON
 * file with a backup. Runs read from disk and runs just finished both pass through
 * `checked_entry`, which rebuilds them from known fields. `load` fills the object from the first
 * file that `parse` accepts, `add` changes memory only, and `save` must follow it to put the
 * result on disk. `parse` is all or nothing: one bad field refuses the whole file, which sends
 * `load` to the backup.
 */
#include "src/core/run_history.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/backed_up_file.h"
#include "engine/io/background_writes.h"
#include "engine/io/json.h"
#include "engine/io/user_dir.h"
#include "src/core/replay_store.h"
#include "src/core/settings.h"

namespace game {

namespace {

// Written by `to_value` and matched exactly by `parse`, so raising it makes existing files refused
// unless `parse` learns to read them.
constexpr int VERSION = 1;
// An entry is three levels deep inside the file; anything deeper is not a history.
constexpr int MAX_DEPTH = 4;
// Below the largest 32-bit int (2147483647), so a checked figure converts without overflow.
constexpr double MAX_FIGURE = 1e9;
constexpr double MAX_DAMAGE = 1e15;
// Shared by ids, dates and replay names. A replay name like the example below takes 38 characters,
// so a longer name pattern needs a higher limit.
constexpr size_t MAX_TEXT = 40;

// The deepest nesting of arrays and objects in a JSON text, counted before parsing so
// that a hostile file cannot make the parser recurse.
int nesting_depth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    if (in_string) {
      // The character after a backslash is skipped whatever it is, so \" does not end the string
      // and the second backslash of a pair does not escape what follows.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // Brackets inside strings never get here: {"a":"[["} counts as depth 1.
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      // Surplus closing brackets take the depth below zero; such text is not JSON and is left for
      // the parser to refuse.
      --depth;
    }
  }
  return deepest;
}

// A whole number in [0, MAX_FIGURE].
std::optional<int> figure(const engine::Value& value) {
  // A missing key reaches this as null and is refused here, which is what makes the fields read
  // through `figure` required.
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // The range is tested before the cast, because converting an out-of-range double to int is
  // undefined. 12.0 passes as 12; 12.5 and -1 are refused.
  if (!std::isfinite(number) || number < 0 || number > MAX_FIGURE || number != std::floor(number))
    return std::nullopt;
  return int(number);
}

bool is_id(const std::string& text) {
  return !text.empty() && text.size() <= MAX_TEXT && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// "2024-05-01 13:04": digits, dashes, colons and one space.
bool is_date(const std::string& text) {
  return !text.empty() && text.size() <= MAX_TEXT && std::all_of(text.begin(), text.end(), [](char c) {
    // Tests the characters, not the calendar: "99:99" passes too, so the text is fit for showing
    // but not for date arithmetic.
    return (c >= '0' && c <= '9') || c == '-' || c == ':' || c == ' ';
  });
}

// A replay's own name in the replay folder ("replay_2027-01-02_15-30-00_00.wbreplay"): no
// folder, no dot but the extension's, so it can only name a file in that folder.
bool is_replay_name(const std::string& text) {
  const std::string_view extension = replay_store::EXTENSION;
  if (text.size() > MAX_TEXT || !text.starts_with("replay_") || !text.ends_with(extension)) return false;
  const std::string_view stem = std::string_view(text).substr(0, text.size() - extension.size());
  // For "replay_../a.wbreplay" the stem is "replay_../a", refused at its first dot; slashes and
  // backslashes fail the same way.
  return std::all_of(stem.begin(), stem.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
  });
}

// Runs from before the game speed was kept ran at full speed.
std::optional<int> checked_game_speed(const engine::Value& speed) {
  std::optional<int> percent = figure(speed);
  if (!percent || *percent < Settings::GAME_SPEED_MIN || *percent > Settings::GAME_SPEED_MAX)
    return std::nullopt;
  return percent;
}

std::optional<engine::Value> checked_damage(const engine::Value& damage) {
  if (!damage.is_object() || damage.size() > RunHistory::MAX_SPELLS) return std::nullopt;
  engine::Value out = engine::Value::object();
  for (const auto& [id, amount] : damage.items()) {
    if (!is_id(id) || !amount.is_number()) return std::nullopt;
    const double number = amount.get<double>();
    if (!std::isfinite(number) || number < 0 || number > MAX_DAMAGE) return std::nullopt;
    // Damage keeps its fraction, unlike the figures, and may go up to `MAX_DAMAGE`, far beyond an
    // int.
    out[id] = number;
  }
  return out;
}

std::optional<engine::Value> checked_kill_line(const engine::Value& line) {
  // An empty line is accepted, and the points are not required to rise.
  if (!line.is_array() || line.size() > RunHistory::MAX_KILL_POINTS) return std::nullopt;
  engine::Value out = engine::Value::array();
  for (const engine::Value& point : line) {
    std::optional<int> kills = figure(point);
    if (!kills) return std::nullopt;
    out.push_back(*kills);
  }
  return out;
}

std::optional<engine::Value> checked_new_bests(const engine::Value& names) {
  // An empty list is valid: it is what a run that beat nothing carries.
  if (!names.is_array() || names.size() > std::size(RunHistory::BEST_FIELDS)) return std::nullopt;
  for (const engine::Value& name : names) {
    if (!name.is_string() ||
        std::none_of(std::begin(RunHistory::BEST_FIELDS), std::end(RunHistory::BEST_FIELDS),
                     [&](const char* field) { return name == field; }))
      return std::nullopt;
  }
  return names;
}

int field(const engine::Value& entry, const char* key) {
  // The cast relies on entries from `checked_entry`, whose figures are whole and fit an int. A
  // missing key gives 0.
  return int(engine::value_number(entry.value(key, engine::Value(0))));
}

}  // namespace

std::filesystem::path RunHistory::file_path() {
  return engine::user_path("run_history.json");
}
std::filesystem::path RunHistory::backup_path() {
  return engine::user_path("run_history.json.backup");
}

std::filesystem::path RunHistory::replay_path(const engine::Value& entry) {
  const engine::Value& name = entry.value("replay", engine::Value());
  // The name is checked again before it is joined to the folder, so an entry that did not come
  // through `checked_entry` cannot lead outside it.
  if (!name.is_string() || !is_replay_name(name.get<std::string>())) return {};
  std::filesystem::path path = replay_store::folder() / name.get<std::string>();
  // `replay_store::prune` deletes old recordings without touching the history, so a run can name a
  // file that is gone; an empty path covers that case too.
  return engine::file_exists(path) ? path : std::filesystem::path();
}

std::optional<engine::Value> RunHistory::checked_entry(const engine::Value& entry) {
  if (!entry.is_object()) return std::nullopt;
  // Built anew rather than copied, so unknown keys are dropped. A new field must be added here or
  // it is lost on the next load.
  engine::Value out = engine::Value::object();
  const engine::Value& date = entry.value("date", engine::Value());
  if (!date.is_string() || !is_date(date.get<std::string>())) return std::nullopt;
  out["date"] = date;
  std::optional<int> difficulty = figure(entry.value("difficulty", engine::Value()));
  // `figure` has ruled out negatives, so this upper bound makes the value a valid index into
  // `bests_`, as `add` needs.
  if (!difficulty || *difficulty >= DIFFICULTIES) return std::nullopt;
  out["difficulty"] = *difficulty;
  for (const char* key : {"wave", "time", "kills", "level", "kill_step"}) {
    std::optional<int> value = figure(entry.value(key, engine::Value()));
    if (!value) return std::nullopt;
    out[key] = *value;
  }
  // `figure` lets 0 through, so the one field that must be positive is tested separately.
  if (out["kill_step"] == 0) return std::nullopt;
  std::optional<engine::Value> damage = checked_damage(entry.value("spell_damage", engine::Value()));
  std::optional<engine::Value> line = checked_kill_line(entry.value("kill_line", engine::Value()));
  // A missing "new_bests" counts as an empty list, while a missing damage table or kill line
  // becomes null and refuses the entry.
  std::optional<engine::Value> bests = checked_new_bests(entry.value("new_bests", engine::Value::array()));
  if (!damage || !line || !bests) return std::nullopt;
  out["spell_damage"] = std::move(*damage);
  out["kill_line"] = std::move(*line);
  out["new_bests"] = std::move(*bests);
  std::optional<int> speed =
      checked_game_speed(entry.value("game_speed", engine::Value(Settings::GAME_SPEED_MAX)));
  if (!speed) return std::nullopt;
  out["game_speed"] = *speed;
  // A run without its replay (recorded elsewhere, or older) has none.
  if (entry.contains("replay")) {
    // Only a missing key means no replay; a null or badly formed name refuses the entry.
    const engine::Value& replay = entry["replay"];
    if (!replay.is_string() || !is_replay_name(replay.get<std::string>())) return std::nullopt;
    out["replay"] = replay;
  }
  return out;
}

std::optional<RunHistory> RunHistory::parse(const std::string& bytes) {
  // The size comes first, so the depth scan runs on bounded text. The deepest valid file reaches
  // 4: the root, "runs", an entry, then its "spell_damage" or "kill_line".
  if (bytes.size() > MAX_FILE_BYTES || nesting_depth(bytes) > MAX_DEPTH) return std::nullopt;
  std::optional<engine::Value> parsed = engine::parse_json(bytes);
  if (!parsed || !parsed->is_object() || parsed->value("version", engine::Value()) != VERSION)
    return std::nullopt;
  const engine::Value& bests = parsed->value("bests", engine::Value());
  const engine::Value& runs = parsed->value("runs", engine::Value());
  // "bests" is indexed by difficulty, so it needs exactly one record for each; this also keeps
  // `bests[d]` below in range.
  if (!bests.is_array() || bests.size() != DIFFICULTIES || !runs.is_array() || runs.size() > MAX_RUNS)
    return std::nullopt;
  RunHistory history;
  for (int d = 0; d < DIFFICULTIES; ++d) {
    if (!bests[d].is_object()) return std::nullopt;
    int values[4];
    // The order matters: the values go into `RunBests` by position.
    const char* keys[] = {"wave", "time", "kills", "runs"};
    for (int k = 0; k < 4; ++k) {
      std::optional<int> value = figure(bests[d].value(keys[k], engine::Value()));
      if (!value) return std::nullopt;
      values[k] = *value;
    }
    history.bests_[d] = {values[0], values[1], values[2], values[3]};
  }
  for (const engine::Value& run : runs) {
    std::optional<engine::Value> entry = checked_entry(run);
    if (!entry) return std::nullopt;
    history.runs_.push_back(std::move(*entry));
  }
  return history;
}

// Must produce the shape `parse` accepts, or the next load refuses the file just saved.
engine::Value RunHistory::to_value() const {
  engine::Value bests = engine::Value::array();
  for (const RunBests& b : bests_) {
    bests.push_back({{"wave", b.wave}, {"time", b.time}, {"kills", b.kills}, {"runs", b.runs}});
  }
  engine::Value runs = engine::Value::array();
  for (const engine::Value& run : runs_) runs.push_back(run);
  return {{"version", VERSION}, {"bests", std::move(bests)}, {"runs", std::move(runs)}};
}

RunHistory::LoadState RunHistory::load() {
  // Not the save's write: a death queues the save just before the history is read.
  engine::wait_for_background_writes(file_path().string());
  *this = RunHistory();
  // Remembered so that a missing main file beside a usable backup is not logged as invalid.
  const bool main_exists = engine::file_exists(file_path());
  // The object was reset above, so both MISSING and REFUSED leave an empty history, not the
  // earlier one.
  if (!main_exists && !engine::file_exists(backup_path())) return LoadState::MISSING;
  if (std::optional<std::string> bytes = engine::read_file(file_path())) {
    if (std::optional<RunHistory> read = parse(*bytes)) {
      *this = std::move(*read);
      return LoadState::LOADED;
    }
  }
  if (main_exists) engine::log_error("Invalid run history: " + file_path().string());
  if (std::optional<std::string> bytes = engine::read_file(backup_path())) {
    if (std::optional<RunHistory> read = parse(*bytes)) {
      *this = std::move(*read);
      return LoadState::FROM_BACKUP;
    }
    engine::log_error("Invalid run history: " + backup_path().string());
  }
  return LoadState::REFUSED;
}

bool RunHistory::save() const {
  // The text is made now, on the calling thread, and the job does not capture `this`. A later
  // `add`, or the end of this object, cannot affect a queued write.
  auto write = [path = file_path(), backup = backup_path(), text = engine::to_json_text(to_value())] {
    return engine::write_with_backup(path, backup, text,
                                     [](const std::string& previous) { return parse(previous).has_value(); });
  };
  return engine::write_in_background(file_path().string(), std::move(write), {});
}

RunBests RunHistory::bests(int difficulty) const {
  return difficulty >= 0 && difficulty < DIFFICULTIES ? bests_[difficulty] : RunBests{};
}

bool RunHistory::add(engine::Value& entry) {
  std::optional<engine::Value> checked = checked_entry(entry);
  // A refused run changes nothing, neither the bests nor the caller's entry.
  if (!checked) return false;
  RunBests& best = bests_[field(*checked, "difficulty")];
  // Must follow the order of `BEST_FIELDS`, with one pointer for each name, since the loop uses
  // one index for both.
  int* kept[] = {&best.wave, &best.time, &best.kills};
  engine::Value beaten = engine::Value::array();
  for (size_t i = 0; i < std::size(BEST_FIELDS); ++i) {
    const int value = field(*checked, BEST_FIELDS[i]);
    // Strictly greater, so equalling a best is not a new one. With a best wave of 12, a run
    // reaching 15 stores 15 and reports "wave"; one reaching 12 does neither.
    if (value > *kept[i]) {
      // The first run at a difficulty sets the bests without reporting them, as there was nothing
      // to beat. This is why `runs` is raised only after the loop.
      if (best.runs > 0) beaten.push_back(BEST_FIELDS[i]);
      *kept[i] = value;
    }
  }
  ++best.runs;
  (*checked)["new_bests"] = std::move(beaten);
  // Gives the caller the checked entry with its new bests. The copy must come before the move on
  // the next line empties `checked`.
  entry = *checked;
  runs_.insert(runs_.begin(), std::move(*checked));
  // Drops the oldest runs from the end. `bests_` is not recomputed, so the records and run counts
  // still include dropped runs.
  if (runs_.size() > MAX_RUNS) runs_.resize(MAX_RUNS);
  return true;
}

}  // namespace game
