/*
 * Moves the slot tree between memory and an encrypted JSON file. A load decrypts, parses and
 * validates the main file, then the backup if needed, and replaces `data` only with content that
 * passes all three steps. A save seals `data` on the calling thread and hands a write job its own
 * copies, with the same checks as the test for the file being replaced. `last_good_bytes_` links
 * the two by letting a job recognise an accepted file by its bytes, and problems gather in
 * `notices_` until they are taken.
 */
#include "src/core/persistent.h"

#include <optional>
#include <utility>

#include "engine/core/frame_notes.h"
#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/backed_up_file.h"
#include "engine/io/background_writes.h"
#include "engine/io/encrypted_file.h"
#include "engine/io/json.h"
#include "engine/io/user_dir.h"
#include "src/classes/fp.h"
#include "src/core/save_validator.h"

namespace game {

std::string_view Persistent::default_pass_phrase() {
  return GAME_SAVE_PASS_PHRASE;
}

Persistent::Persistent(std::string pass_phrase) : data(empty_data()), pass_phrase_(std::move(pass_phrase)) {}

void Persistent::prepare_key() const {
  engine::FrameNoteScope note("save key");
  engine::prepare_encryption_key(pass_phrase_);
}

engine::Value Persistent::empty_data() {
  return {{"version", 1}, {"slots", engine::Value::object()}};
}

engine::Value Persistent::slot_template() {
  return {{"game",
           {{"difficulty", nullptr},
            {"wave_index", nullptr},
            {"log_data", nullptr},
            {"time_ellapsed", nullptr},
            {"kills", nullptr}}},
          {"player",
           {{"deaths", nullptr},
            {"upgrade_points", nullptr},
            {"level", nullptr},
            {"coins", nullptr},
            {"spells", nullptr},
            {"items", nullptr}}}};
}

std::filesystem::path Persistent::file_path() {
  return engine::user_path("persistent.data");
}
std::filesystem::path Persistent::backup_path() {
  return engine::user_path("persistent.data.backup");
}

engine::Value Persistent::get_slot_data(int index) const {
  // Slots are keyed by the index as decimal text, so index 2 looks up "2". A missing or malformed
  // "slots" reads as an unused slot.
  const auto slots = data.find("slots");
  if (slots == data.end() || !slots->is_object()) return nullptr;
  const auto slot = slots->find(std::to_string(index));
  return slot == slots->end() ? engine::Value(nullptr) : *slot;
}

void Persistent::remove_slot(int index) {
  // Changes memory only: the slot stays in the file until the next `save_data`.
  if (data["slots"].is_object()) data["slots"].erase(std::to_string(index));
}

engine::Value Persistent::get_data(std::string_view path, const engine::Value& fallback) const {
  const engine::Value slot = get_slot_data(current_slot_index);
  if (slot.is_null()) return fallback;
  return FP::safe_get(slot, path, fallback);
}

bool Persistent::set_data(std::string_view path, const engine::Value& value) {
  if (!data["slots"].is_object()) data["slots"] = engine::Value::object();
  engine::Value& slots = data["slots"];
  const std::string key = std::to_string(current_slot_index);
  // A slot that is not an object is replaced by the template. This happens before the path is
  // tried, so a new slot stays even when `safe_set` returns false.
  if (!slots.contains(key) || !slots[key].is_object()) slots[key] = slot_template();
  return FP::safe_set(slots[key], path, value);
}

std::optional<engine::Value> Persistent::accepted_data(std::string_view plain, std::string& problem) {
  engine::JsonError error;
  std::optional<engine::Value> parsed = engine::parse_json(plain, &error);
  if (!parsed) {
    problem = "not JSON: " + error.message;
    return std::nullopt;
  }
  // An empty problem text means accepted. The validator sees the file as it was written, before
  // missing slots are filled in below.
  problem = find_save_problem(*parsed);
  if (!problem.empty()) return std::nullopt;
  // Files of the first builds may lack the slots; the game always finds them.
  if (!parsed->contains("slots")) (*parsed)["slots"] = engine::Value::object();
  return parsed;
}

std::optional<engine::Value> Persistent::open_data(std::string_view bytes, std::string& problem) const {
  const std::optional<std::string> plain = engine::decrypt_bytes(bytes, pass_phrase_);
  if (!plain) {
    problem = "cannot be decrypted";
    return std::nullopt;
  }
  return accepted_data(*plain, problem);
}

Persistent::FileState Persistent::read_file(const std::filesystem::path& path, engine::Value& out,
                                            std::string& bytes) const {
  if (!engine::file_exists(path)) return FileState::MISSING;
  std::optional<std::string> raw = engine::read_file(path);
  // This text stands only if the read itself fails; `open_data` replaces it when decryption or a
  // check fails.
  std::string problem = "cannot be read";
  if (raw) {
    if (std::optional<engine::Value> accepted = open_data(*raw, problem)) {
      // The outputs change only on acceptance, so `load_data` can pass the same variables on to
      // the backup.
      out = std::move(*accepted);
      bytes = std::move(*raw);
      return FileState::ACCEPTED;
    }
  }
  engine::log_error("Cannot use the save file: " + path.string() + " (" + problem + ")");
  return FileState::UNREADABLE;
}

bool Persistent::is_accepted(const std::string& bytes, const std::string& known_good) const {
  // Without the empty test, an empty previous file would match a `known_good` that was never set
  // and pass unchecked.
  if (!known_good.empty() && bytes == known_good) return true;
  std::string problem;
  return open_data(bytes, problem).has_value();
}

bool Persistent::load_data() {
  // A save still queued for this path must finish first, or the load could read the file it is
  // about to replace.
  engine::wait_for_background_writes(file_path().string());
  engine::Value loaded;
  std::string bytes;
  const FileState main = read_file(file_path(), loaded, bytes);
  if (main == FileState::ACCEPTED) {
    data = std::move(loaded);
    last_good_bytes_ = std::move(bytes);
    return true;
  }
  if (main == FileState::UNREADABLE) engine::move_aside(file_path(), "unreadable");
  const FileState backup = read_file(backup_path(), loaded, bytes);
  if (backup == FileState::ACCEPTED) {
    engine::log_error("Cannot read the save file, using its backup: " + file_path().string());
    notices_.push_back(SAVE_BACKUP_USED);
    // `last_good_bytes_` is left alone: these bytes came from the backup, while a save compares
    // against the main file.
    data = std::move(loaded);
    return true;
  }
  if (backup == FileState::UNREADABLE) engine::move_aside(backup_path(), "unreadable");
  // Two missing files, as on a first start, give false without a notice.
  if (main == FileState::UNREADABLE || backup == FileState::UNREADABLE) notices_.push_back(SAVE_UNREADABLE);
  return false;
}

// Returns false so that `save_data` can return it directly; as the background failure handler its
// result is dropped.
bool Persistent::fail_to_save() {
  engine::log_error("Cannot save the game: " + file_path().string());
  notices_.push_back(SAVE_FAILED);
  return false;
}

bool Persistent::save_data() {
  if (!file_writes_) return true;
  engine::FrameNoteScope note("save");
  std::optional<std::string> sealed = engine::encrypt_bytes(engine::to_json_text(data), pass_phrase_);
  if (!sealed) return fail_to_save();
  // The write may end after this returns: it works on copies. A save queued before it
  // has written the file by then, or failed and left what was there, which is checked.
  auto write = [this, path = file_path(), backup = backup_path(), bytes = *sealed, known = last_good_bytes_] {
    // `is_accepted` reads `pass_phrase_` through `this`, so the object must stay alive and in
    // place while a write is queued.
    return engine::write_with_backup(
        path, backup, bytes, [&](const std::string& previous) { return is_accepted(previous, known); });
  };
  // Nothing is reported in this branch: the log line and the notice belong to the `fail_to_save`
  // handler.
  if (!engine::write_in_background(file_path().string(), std::move(write), [this] { fail_to_save(); }))
    return false;
  // Set when the job is taken on, not when the file is written. After saves A and B, B's job knows
  // A's bytes: if A reached the disk they match, otherwise the file is decrypted and checked.
  last_good_bytes_ = std::move(*sealed);
  return true;
}

std::vector<std::string> Persistent::take_notices() {
  // Must come before the exchange, since failure handlers add to `notices_`. The exchange empties
  // the list, so each notice is handed out once.
  engine::run_background_write_failures();
  return std::exchange(notices_, {});
}

}  // namespace game
