#include "src/core/persistent.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/backed_up_file.h"
#include "engine/io/encrypted_file.h"
#include "engine/io/json.h"
#include "engine/io/user_dir.h"
#include "src/classes/fp.h"

namespace game {

std::string_view Persistent::default_pass_phrase() {
  return GAME_SAVE_PASS_PHRASE;
}

Persistent::Persistent(std::string pass_phrase) : data(empty_data()), pass_phrase_(std::move(pass_phrase)) {}

void Persistent::prepare_key() const {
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
  const engine::Value& slots = data["slots"];
  const std::string key = std::to_string(index);
  return slots.is_object() && slots.contains(key) ? slots[key] : engine::Value(nullptr);
}

void Persistent::remove_slot(int index) {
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
  if (!slots.contains(key) || !slots[key].is_object()) slots[key] = slot_template();
  return FP::safe_set(slots[key], path, value);
}

namespace {

// Accepted save data: a non-empty object whose version is 1 or more.
enum class Content { BAD, OLD, GOOD };

Content judge(const std::optional<std::string>& plain, engine::Value& out) {
  if (!plain) return Content::BAD;
  std::optional<engine::Value> parsed = engine::parse_json(*plain);
  if (!parsed || !parsed->is_object() || parsed->empty()) return Content::BAD;
  const engine::Value& version = (*parsed)["version"];
  if (!version.is_number() || version.get<double>() < 1) return Content::OLD;
  out = std::move(*parsed);
  return Content::GOOD;
}

}  // namespace

Persistent::FileState Persistent::read_file(const std::filesystem::path& path, engine::Value& out,
                                            std::string& bytes) const {
  if (!engine::file_exists(path)) return FileState::MISSING;
  std::optional<std::string> raw = engine::read_file(path);
  if (!raw) return FileState::UNREADABLE;
  bytes = std::move(*raw);
  switch (judge(engine::decrypt_bytes(bytes, pass_phrase_), out)) {
    case Content::GOOD:
      return FileState::ACCEPTED;
    case Content::OLD:
      return FileState::OLD;
    case Content::BAD:
      break;
  }
  return FileState::UNREADABLE;
}

bool Persistent::is_accepted(const std::string& bytes) const {
  if (!last_good_bytes_.empty() && bytes == last_good_bytes_) return true;
  engine::Value ignored;
  return judge(engine::decrypt_bytes(bytes, pass_phrase_), ignored) == Content::GOOD;
}

bool Persistent::load_data() {
  engine::Value loaded;
  std::string bytes;
  const FileState main = read_file(file_path(), loaded, bytes);
  if (main == FileState::ACCEPTED) {
    data = std::move(loaded);
    last_good_bytes_ = std::move(bytes);
    return true;
  }
  // A save of an older format is no saved data; only a damaged or lost file calls for the backup.
  if (main == FileState::OLD) return false;
  if (read_file(backup_path(), loaded, bytes) != FileState::ACCEPTED) return false;
  engine::log_error("Cannot read the save file, using its backup: " + file_path().string());
  data = std::move(loaded);
  return true;
}

bool Persistent::save_data() {
  if (!file_writes_) return true;
  std::optional<std::string> sealed = engine::encrypt_bytes(engine::to_json_text(data), pass_phrase_);
  if (!sealed) {
    engine::log_error("Cannot save the game: " + file_path().string());
    return false;
  }
  if (!engine::write_with_backup(file_path(), backup_path(), *sealed,
                                 [this](const std::string& previous) { return is_accepted(previous); })) {
    engine::log_error("Cannot save the game: " + file_path().string());
    return false;
  }
  last_good_bytes_ = std::move(*sealed);
  return true;
}

}  // namespace game
