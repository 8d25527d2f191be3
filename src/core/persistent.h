#pragma once
// The save data of every slot, held in memory for the life of the program and kept in
// "persistent.data" in the user data folder as JSON text encrypted with the build's pass
// phrase. Values of the current slot are read and written by dotted paths
// ("player.coins"). Every write is atomic and keeps the previous good file as a backup,
// which a load falls back on (logging an error) when the main file cannot be used.
// A file that cannot be used is never written over: it is moved aside
// ("persistent.data.unreadable-<time>") and the player is told through a notice.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value_json.h"

namespace game {

class Persistent {
 public:
  // The build's pass phrase (the CMake cache value GAME_SAVE_PASS_PHRASE).
  static std::string_view default_pass_phrase();

  explicit Persistent(std::string pass_phrase = std::string(default_pass_phrase()));

  // {version: 1, slots: {"0": slot, ...}}
  engine::Value data;
  int current_slot_index = 0;

  void set_current_slot(int index) { current_slot_index = index; }
  // Derives the key saves are written with now (about 20 ms), before a run's frames.
  void prepare_key() const;
  // The slot record, or null when the slot is not used.
  engine::Value get_slot_data(int index) const;
  void remove_slot(int index);

  // In the current slot; `fallback` when the slot or any part of the path is missing or empty.
  engine::Value get_data(std::string_view path, const engine::Value& fallback = nullptr) const;
  // Creates the slot from the template when it is missing.
  bool set_data(std::string_view path, const engine::Value& value);

  // False, logged and noticed, when the file could not be written; `data` keeps the new
  // values and the file on disk stays as it was. While writes go to the background
  // (engine/io/background_writes.h) the file is written after this returns, and a
  // failure is noticed when it is known: at the next `take_notices` or load.
  bool save_data();
  // While off, `save_data` keeps the data in memory only: a replay's run must not
  // overwrite the player's saves.
  void set_file_writes(bool on) { file_writes_ = on; }
  // False, leaving `data` as it was, when there is no accepted save data. A file that is
  // there but cannot be used is moved aside and noticed.
  bool load_data();

  // Translation keys of what the player should be told about the save file since the
  // last call (the hub shows them as error toasts).
  std::vector<std::string> take_notices();
  static constexpr const char* SAVE_UNREADABLE = "SAVE_UNREADABLE";
  static constexpr const char* SAVE_BACKUP_USED = "SAVE_BACKUP_USED";
  static constexpr const char* SAVE_FAILED = "SAVE_FAILED";

  // The save data in a decrypted file's text, checked (save_validator.h); nothing, with
  // the reason in `problem`, when the game must not use it.
  static std::optional<engine::Value> accepted_data(std::string_view plain, std::string& problem);

  static engine::Value empty_data();
  static engine::Value slot_template();
  static std::filesystem::path file_path();
  static std::filesystem::path backup_path();

 private:
  enum class FileState { MISSING, UNREADABLE, ACCEPTED };
  // An unreadable file is logged with the reason.
  FileState read_file(const std::filesystem::path& path, engine::Value& out, std::string& bytes) const;
  std::optional<engine::Value> open_data(std::string_view bytes, std::string& problem) const;
  // Bytes equal to `known_good` need not be decrypted again.
  bool is_accepted(const std::string& bytes, const std::string& known_good) const;
  bool fail_to_save();

  std::string pass_phrase_;
  // The bytes of the last file known to hold accepted save data, so that a save can keep
  // it as the backup without decrypting it again.
  std::string last_good_bytes_;
  bool file_writes_ = true;
  std::vector<std::string> notices_;
};

}  // namespace game
