#pragma once
// The record of the player's runs, kept in "run_history.json" in the user data folder
// apart from the save slots (a new game in a slot keeps it; deleting it loses only the
// history): the best wave, time and kills per difficulty and the last MAX_RUNS runs,
// newest first. Writes are atomic and keep the previous good file as the backup. A
// file is taken only whole and checked: over MAX_FILE_BYTES, nested too deep, of an
// unknown version or with any field out of its bounds it is refused (logged), the
// backup is tried, and failing that the history starts empty.
//
// A run's entry: {date, difficulty, wave, time, kills, level, spell_damage: {id: amount},
// kill_line: [kills at every kill_step seconds], kill_step, new_bests: ["wave", ...],
// game_speed: percent, replay: the name of its recording in the replay folder (when kept)}.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value_json.h"

namespace game {

// The bests of one difficulty and how many runs were played on it.
struct RunBests {
  int wave = 0;
  int time = 0;
  int kills = 0;
  int runs = 0;
  bool operator==(const RunBests&) const = default;
};

class RunHistory {
 public:
  static constexpr size_t MAX_RUNS = 20;
  static constexpr size_t MAX_FILE_BYTES = 256 * 1024;
  static constexpr size_t MAX_SPELLS = 24;
  static constexpr size_t MAX_KILL_POINTS = 64;
  static constexpr int DIFFICULTIES = 3;
  // The figures a best is kept for, in the order they are announced.
  static constexpr const char* BEST_FIELDS[] = {"wave", "time", "kills"};

  enum class LoadState { MISSING, LOADED, FROM_BACKUP, REFUSED };

  LoadState load();
  // False, logged, when the file could not be written; while writes go to the
  // background (engine/io/background_writes.h) it is written after this returns.
  bool save() const;

  // Adds a checked entry as the newest run, dropping the oldest past MAX_RUNS, and
  // stores in it (under "new_bests") the figures that beat the bests of its difficulty.
  // The first run of a difficulty sets its bests without beating anything. False for an
  // entry that fails the checks.
  bool add(engine::Value& entry);

  const std::vector<engine::Value>& runs() const { return runs_; }
  RunBests bests(int difficulty) const;

  // The entry rebuilt from its known fields, or nullopt when any is missing or out of bounds.
  static std::optional<engine::Value> checked_entry(const engine::Value& entry);

  static std::filesystem::path file_path();
  static std::filesystem::path backup_path();
  // The replay of a checked entry, when the run was recorded into the replay folder and
  // that file is still kept; empty otherwise.
  static std::filesystem::path replay_path(const engine::Value& entry);

  // The history in `bytes` when it passes every check.
  static std::optional<RunHistory> parse(const std::string& bytes);
  engine::Value to_value() const;

 private:
  RunBests bests_[DIFFICULTIES];
  std::vector<engine::Value> runs_;
};

}  // namespace game
