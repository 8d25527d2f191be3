#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/value_json.h"

namespace game {

// All game content: one JSON object per file below src/chars, src/spells, src/items,
// src/consumables and src/enemies, keyed by `id` (whose prefix gives the kind).
// Loaded once at start; records are shared, read-only, and live as long as the
// Database. Files that name things are checked at load: `class` must be a
// registered record class, `icon` a picture on disk, `scene` a registered scene;
// a faulty file or record is logged with its file and left out.
class Database {
 public:
  // Whether a scene path is registered.
  using SceneCheck = std::function<bool(std::string_view path)>;

  // Scenes are checked against the engine's scene registry.
  Database();
  explicit Database(SceneCheck scene_exists);

  // Loads every content directory below `src_root` (the game's src/ folder, or a
  // fixture laid out the same way); `icon` paths are relative to its parent, the
  // game root. False when any file or record was rejected (each one logged).
  bool load(const std::filesystem::path& src_root);

  // Adds one content file's value, checked as `load` checks it; `file` names it in the
  // errors. False, logged, when the record is refused.
  bool add_record(engine::Value parsed, const std::filesystem::path& file);

  // The shared record, or null for an id that is not loaded.
  const engine::Value* get(std::string_view id) const;
  bool has(std::string_view id) const;
  // Records whose id begins with "spell_", "item_", "consumable_", "enemy_", in load order.
  std::vector<const engine::Value*> get_spells() const;
  std::vector<const engine::Value*> get_items() const;
  std::vector<const engine::Value*> get_consumables() const;
  std::vector<const engine::Value*> get_enemies() const;
  std::vector<const engine::Value*> get_by_prefix(std::string_view prefix) const;
  // A deep copy, or nothing with "ERROR: not found database item with id " logged.
  std::optional<engine::Value> get_duplicate(std::string_view id) const;

  // Every ".json" file below `path`, depth first in name order; nothing, with the
  // error logged, when the directory cannot be opened.
  static std::vector<std::filesystem::path> get_files_in_directory(const std::filesystem::path& path);

  // The folder `icon` paths are relative to.
  const std::filesystem::path& game_root() const { return game_root_; }

 private:
  bool load_file(const std::filesystem::path& file);
  bool check_links(const engine::Value& record, const std::filesystem::path& file) const;

  SceneCheck scene_exists_;
  std::filesystem::path game_root_;
  // A deque keeps the records' addresses while later ones are added.
  std::deque<engine::Value> records_;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
};

}  // namespace game
