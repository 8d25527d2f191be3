#pragma once
// Owner of the game-wide objects. One `Services` is made in main (and a fresh one in
// any test that needs the game's objects); while it lives it is the current set that
// the free functions below reach. The objects are made once, in the order Database,
// Entities, Settings, Global, Persistent, SFX, Targets, InputSource, DataFormatter, and
// torn down in reverse; the node ones (SFX, Targets, InputSource) live under the tree's
// root beside the scene.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/io/data_root.h"
#include "src/core/platform_link.h"

namespace game {

class Database;
class Entities;
class DataFormatter;
class Settings;
class Global;
class Persistent;
class SFX;
class Targets;
class InputSource;

struct ServicesOptions {
  // The user data folder; empty keeps the one in force.
  std::filesystem::path user_dir;
  // Where the game's own files live: src/ (content), assets/ (sounds, translations).
  std::filesystem::path content_root = engine::data_root().path;
  // Seeds the shared random numbers; none seeds from the clock.
  std::optional<uint64_t> seed;
  // The platform's locale ("pt_BR"); empty reads it from the environment.
  std::string system_locale;
  // Window, audio and joypads; null for a link that does nothing (headless).
  PlatformLink* platform = nullptr;
  // The save file's pass phrase; empty for the build's.
  std::string pass_phrase;
};

class Services {
 public:
  // `tree` must outlive the services.
  explicit Services(engine::SceneTree& tree, ServicesOptions options = {});
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The set made last and still alive; null when there is none.
  static Services* current();

  Database& database() const { return *database_; }
  Entities& entities() const { return *entities_; }
  DataFormatter& data_formatter() const { return *data_formatter_; }
  Settings& settings() const { return *settings_; }
  Global& global() const { return *global_; }
  Persistent& persistent() const { return *persistent_; }
  SFX& sfx() const;
  Targets& targets() const;
  InputSource& input_source() const;
  PlatformLink& platform() const { return *platform_; }
  const std::filesystem::path& content_root() const { return options_.content_root; }

 private:
  engine::SceneTree& tree_;
  ServicesOptions options_;
  std::unique_ptr<PlatformLink> own_platform_;
  PlatformLink* platform_;
  std::unique_ptr<Database> database_;
  std::unique_ptr<Entities> entities_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Global> global_;
  std::unique_ptr<Persistent> persistent_;
  engine::Handle<SFX> sfx_;
  engine::Handle<Targets> targets_;
  engine::Handle<InputSource> input_source_;
  std::unique_ptr<DataFormatter> data_formatter_;
  Services* previous_;
  bool set_user_dir_;
};

// The objects of the current set. Calling one with no set alive is a programming error.
Database& database();
Entities& entities();
DataFormatter& data_formatter();
Settings& settings();
Global& global();
Persistent& persistent();
SFX& sfx();
Targets& targets();
InputSource& input_source();

}  // namespace game
