/*
 * Content passes from load through load_file to add_record, which checks the shape, id, numbers
 * and links before it stores anything. records_ keeps the values in load order and index_ maps
 * each id to its position there; get uses the index, while the prefix queries scan the records. A
 * failure is logged and makes the result false, but loading goes on with the next file.
 */
#include "src/core/database.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/io/atomic_file.h"
#include "engine/io/directory.h"
#include "engine/io/json.h"
#include "src/core/content_limits.h"
#include "src/core/record_classes.h"

namespace game {
namespace fs = std::filesystem;
namespace {

// Loaded in this order; a later record with the same id replaces an earlier one.
constexpr std::array<std::string_view, 5> kDirectories = {"chars", "spells", "items", "consumables",
                                                          "enemies"};
constexpr std::array<std::string_view, 5> kPrefixes = {"char_", "spell_", "item_", "consumable_", "enemy_"};

bool has_known_prefix(std::string_view id) {
  for (std::string_view prefix : kPrefixes) {
    // The prefix alone, such as "spell_", is no id; something must follow it.
    if (id.starts_with(prefix) && id.size() > prefix.size()) return true;
  }
  return false;
}

std::string in_file(const fs::path& file) {
  return " (" + file.string() + ")";
}

// The text under `key`, or nothing when absent; `bad` is set when present but not a text.
std::optional<std::string> text_field(const engine::Value& record, std::string_view key, bool& bad) {
  auto it = record.find(key);
  if (it == record.end()) return std::nullopt;
  if (!it->is_string()) {
    bad = true;
    // The raw JSON is returned so that the caller can quote it in the error. `bad` is only ever
    // set here, so the caller clears it between fields.
    return std::string(it->dump());
  }
  return it->get<std::string>();
}

}  // namespace

Database::Database() : Database([](std::string_view path) { return engine::has_scene(path); }) {}

Database::Database(SceneCheck scene_exists) : scene_exists_(std::move(scene_exists)) {}

bool Database::load(const fs::path& src_root) {
  fs::path root = src_root.lexically_normal();
  // A trailing slash leaves an empty file name; without this step the parent would be src itself
  // and icon paths would start one folder too deep.
  if (!root.has_filename()) root = root.parent_path();  // "…/src/" -> "…/src"
  game_root_ = root.parent_path();
  bool ok = true;
  for (std::string_view directory : kDirectories) {
    fs::path dir = root / directory;
    std::error_code error;
    if (!fs::is_directory(dir, error)) ok = false;  // reported by get_files_in_directory
    // load_file stands before `&&` so that it still runs after an earlier failure.
    for (const fs::path& file : get_files_in_directory(dir)) ok = load_file(file) && ok;
  }
  return ok;
}

bool Database::load_file(const fs::path& file) {
  std::optional<engine::Value> parsed = engine::read_json_file(file);  // logs its own errors
  return parsed && add_record(std::move(*parsed), file);
}

bool Database::add_record(engine::Value parsed, const fs::path& file) {
  if (!parsed.is_object()) {
    engine::log_error("Content file is not a JSON object: " + file.string());
    return false;
  }
  auto id = parsed.find("id");
  if (id == parsed.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) {
    engine::log_error("Content record without id: " + file.string());
    return false;
  }
  // Copied out because `id` points into `parsed`, which is moved away below.
  std::string key = id->get<std::string>();
  if (!has_known_prefix(key)) {
    engine::log_error("Invalid content id: " + key + in_file(file));
    return false;
  }
  if (std::optional<std::string> wild = find_wild_number(parsed)) {
    engine::log_error("Content value out of range (not finite or beyond " +
                      std::to_string(int(MAX_CONTENT_NUMBER)) + "): " + *wild + in_file(file));
    return false;
  }
  // The last check before storing: a refused record leaves an earlier one with the same id in
  // place.
  if (!check_links(parsed, file)) return false;
  // With three records stored, a new id gets position 3, where push_back then puts it. A known id
  // keeps its old position, so the replacement takes over the earlier record's place in the order
  // and its address, and pointers already handed out see the new content.
  auto [it, added] = index_.try_emplace(key, records_.size());
  if (added) {
    records_.push_back(std::move(parsed));
  } else {
    records_[it->second] = std::move(parsed);
  }
  return true;
}

// Goes on after a failed link so that one load reports every faulty link of the record. An absent
// field passes; one that is present but not a text fails.
bool Database::check_links(const engine::Value& record, const fs::path& file) const {
  bool ok = true;
  bool bad = false;
  if (auto cls = text_field(record, "class", bad); cls && (bad || !has_record_class(*cls))) {
    engine::log_error("Invalid record class: " + *cls + in_file(file));
    ok = false;
  }
  bad = false;
  // An empty icon is refused separately, since joined to the game root it would name the folder
  // and no picture.
  if (auto icon = text_field(record, "icon", bad);
      icon && (bad || icon->empty() || !engine::file_exists(game_root_ / *icon))) {
    engine::log_error("Invalid icon path: " + *icon + in_file(file));
    ok = false;
  }
  bad = false;
  // Without a scene check, any record that names a scene is refused.
  if (auto scene = text_field(record, "scene", bad);
      scene && (bad || !scene_exists_ || !scene_exists_(*scene))) {
    engine::log_error("Invalid scene path: " + *scene + in_file(file));
    ok = false;
  }
  return ok;
}

const engine::Value* Database::get(std::string_view id) const {
  // The transparent hash and comparison let a string_view be looked up without building a string.
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &records_[it->second];
}

bool Database::has(std::string_view id) const {
  return get(id) != nullptr;
}

std::vector<const engine::Value*> Database::get_by_prefix(std::string_view prefix) const {
  std::vector<const engine::Value*> out;
  for (const engine::Value& record : records_) {
    // add_record lets in only records with a text `id`, so it is read here without a check.
    if (record["id"].get_ref<const std::string&>().starts_with(prefix)) out.push_back(&record);
  }
  return out;
}

std::vector<const engine::Value*> Database::get_spells() const {
  return get_by_prefix("spell_");
}
std::vector<const engine::Value*> Database::get_items() const {
  return get_by_prefix("item_");
}
std::vector<const engine::Value*> Database::get_consumables() const {
  return get_by_prefix("consumable_");
}
std::vector<const engine::Value*> Database::get_enemies() const {
  return get_by_prefix("enemy_");
}

std::optional<engine::Value> Database::get_duplicate(std::string_view id) const {
  const engine::Value* record = get(id);
  if (!record) {
    engine::log_error("ERROR: not found database item with id " + std::string(id));
    return std::nullopt;
  }
  return *record;
}

std::vector<fs::path> Database::get_files_in_directory(const fs::path& path) {
  std::vector<fs::path> files;
  std::error_code error;
  if (!fs::is_directory(path, error)) {
    engine::log_error("An error occurred when trying to access the path. " + path.string());
    return files;
  }
  for (const fs::path& entry : engine::list_files_recursive(path)) {
    std::error_code ec;
    // The test on the entry keeps out a folder whose own name ends in ".json".
    if (!fs::is_directory(entry, ec) && entry.filename().string().ends_with(".json")) files.push_back(entry);
  }
  return files;
}

}  // namespace game
