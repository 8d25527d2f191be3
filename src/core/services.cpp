/*
 * Builds the game-wide objects in the order they depend on each other, hangs the node ones under
 * the tree's root and takes everything down in reverse. A file-wide pointer names the current set,
 * and the free functions at the end reach the objects through it. Each set remembers the one
 * before it and puts it back when destroyed, so nested sets must be destroyed in the reverse order
 * of their making.
 */
#include "src/core/services.h"

#include <cassert>

#include "engine/i18n/translation.h"
#include "engine/io/atomic_file.h"
#include "engine/io/user_dir.h"
#include "src/classes/data_formatter.h"
#include "src/core/database.h"
#include "src/core/entities.h"
#include "src/core/global.h"
#include "src/core/input_source.h"
#include "src/core/persistent.h"
#include "src/core/run_history.h"
#include "src/core/settings.h"
#include "src/core/sfx.h"
#include "src/core/targets.h"

namespace game {

namespace {
Services* g_current = nullptr;

template <class T>
engine::Handle<T> add_to_root(engine::SceneTree& tree, std::unique_ptr<T> node) {
  return engine::Handle<T>{tree.get_root()->add_child(std::move(node))};
}

// The handle is empty when the node is already gone from the tree; then only the handle is reset.
template <class T>
void remove_from_root(engine::SceneTree& tree, engine::Handle<T>& node) {
  if (T* n = node.get()) tree.get_root()->remove_child(n);
  node.reset();
}
}  // namespace

Services::Services(engine::SceneTree& tree, ServicesOptions options)
    : tree_(tree),
      options_(std::move(options)),
      previous_(g_current),
      set_user_dir_(!options_.user_dir.empty()) {
  // Must come before the file paths below are asked for, since they resolve inside the user data
  // folder.
  if (set_user_dir_) engine::set_user_data_dir_override(options_.user_dir);
  // platform_ points either at the caller's link, which stays the caller's, or at the one owned
  // here.
  if (!options_.platform) own_platform_ = std::make_unique<PlatformLink>();
  platform_ = options_.platform ? options_.platform : own_platform_.get();
  // Set before the objects are made, so their constructors can use the free functions, but only
  // for objects made earlier in this body.
  g_current = this;

  // Saves cut short by a crash or a kill leave their temporary files behind.
  for (const std::filesystem::path& file :
       {Settings::file_path(), Persistent::file_path(), Persistent::backup_path(), RunHistory::file_path(),
        RunHistory::backup_path()})
    engine::remove_stale_temporaries(file);

  database_ = std::make_unique<Database>();
  database_->load(options_.content_root / "src");
  entities_ = std::make_unique<Entities>(*database_);

  // The language is chosen from the translations the game ships, so they load first.
  engine::translations().load_folder(options_.content_root / "assets" / "i18n");  // logs a missing folder

  // The Settings constructor picks the language from the loaded locales; with none loaded it would
  // settle on "en".
  settings_ = std::make_unique<Settings>(options_.system_locale.empty() ? engine::system_locale()
                                                                        : options_.system_locale);
  global_ = std::make_unique<Global>(tree_, *settings_, *platform_, options_.seed);
  persistent_ = options_.pass_phrase.empty() ? std::make_unique<Persistent>()
                                             : std::make_unique<Persistent>(options_.pass_phrase);
  sfx_ = add_to_root(tree_, std::make_unique<SFX>(options_.content_root / "assets" / "sounds"));
  targets_ = add_to_root(tree_, std::make_unique<Targets>());
  input_source_ = add_to_root(tree_, std::make_unique<InputSource>());
  data_formatter_ = std::make_unique<DataFormatter>();
}

Services::~Services() {
  // The resets are written out because the order matters and because the three nodes belong to the
  // tree, which would otherwise keep them after the services are gone. g_current still names this
  // set until the last object is destroyed.
  data_formatter_.reset();
  remove_from_root(tree_, input_source_);
  remove_from_root(tree_, targets_);
  remove_from_root(tree_, sfx_);
  persistent_.reset();
  global_.reset();
  settings_.reset();
  entities_.reset();
  database_.reset();
  g_current = previous_;
  if (set_user_dir_) engine::set_user_data_dir_override("");
}

Services* Services::current() {
  return g_current;
}

// The tree owns these nodes; only the services take them out, so the handles hold.
SFX& Services::sfx() const {
  return *sfx_.get();
}
Targets& Services::targets() const {
  return *targets_.get();
}
InputSource& Services::input_source() const {
  return *input_source_.get();
}

namespace {
// The free functions below all pass through here, so the need for a living set is asserted in one
// place.
Services& current_set() {
  assert(g_current && "no game services alive: make a game::Services first");
  return *g_current;
}
}  // namespace

Database& database() {
  return current_set().database();
}
Entities& entities() {
  return current_set().entities();
}
DataFormatter& data_formatter() {
  return current_set().data_formatter();
}
Settings& settings() {
  return current_set().settings();
}
Global& global() {
  return current_set().global();
}
Persistent& persistent() {
  return current_set().persistent();
}
SFX& sfx() {
  return current_set().sfx();
}
Targets& targets() {
  return current_set().targets();
}
InputSource& input_source() {
  return current_set().input_source();
}

}  // namespace game
