/*
 * Holds the state shared across a run and connects game code to the scene, the settings and the
 * platform. set_nodes_refs fills handles to the main scene's containers, and the add methods place
 * new nodes through them, so it has to run once that scene is in the tree. Setting changes and
 * joypad events come in as signals and are applied to the platform from here. The run log gathers
 * damage, levels and kills as one JSON-like value that reset_data lays out afresh. Saving and
 * restoring are passed on to save_slot.
 */
#include "src/core/global.h"

#include <algorithm>
#include <cmath>

#include "engine/core/canvas_item.h"
#include "engine/core/log.h"
#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "engine/i18n/translation.h"
#include "engine/physics/layer_names.h"
#include "engine/platform/system.h"
#include "src/core/floating_text_pool.h"
#include "src/core/persistent.h"
#include "src/core/physics_layer_names.h"
#include "src/core/run_history.h"
#include "src/core/save_slot.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/toast_node.h"
#include "src/core/typed_scene.h"

namespace game {

namespace {

// Sets fields of a freshly made scene by name; a field the scene lacks is a fault of the scene.
void set_fields(engine::Node& node, const engine::Value& fields) {
  for (const auto& [name, value] : fields.items()) {
    if (!node.set(name, value)) engine::log_error("Scene has no field " + name + ": " + node.get_name());
  }
}

void set_global_position(engine::Node& node, engine::Vec2 position) {
  // The flag is checked before the static cast; a node without a 2D position is left as it is.
  if (node.is_node2d()) static_cast<engine::Node2D&>(node).set_global_position(position);
}

}  // namespace

Global::Global(engine::SceneTree& tree, Settings& settings, PlatformLink& platform,
               std::optional<uint64_t> seed)
    : settings_changed(settings.settings_changed),
      tree_(tree),
      settings_(settings),
      platform_(platform),
      floating_texts_(std::make_unique<FloatingTextPool>()) {
  // A seed given on the command line makes the run repeatable.
  if (seed) {
    engine::rng().set_seed(*seed);
  } else {
    engine::rng().randomize();
  }
  has_touchscreen = platform_.has_touchscreen();
  reset_data();
  // The signal connected below reports later changes only, so the present settings are applied
  // once here.
  set_settings();
  set_layer_names();
  // The signal's two strings are ignored: a change to one setting applies the whole set again.
  connections_.emplace_back(
      settings_changed.connect(this, [this](const std::string&, const std::string&) { set_settings(); }));
  connections_.emplace_back(
      platform_.joypad_connection_changed.connect(this, &Global::_on_joypad_connection_changed));
  connections_.emplace_back(platform_.touchscreen_changed.connect(this, [this](bool touch) {
    // Stored before the signal goes out, so a listener that reads the member sees the new value.
    has_touchscreen = touch;
    touchscreen_changed.emit(touch);
  }));
}

Global::~Global() = default;

// ---- Run log ----

void Global::reset_data() {
  // The nested objects and the array are laid out here, so the log methods can index straight into
  // them.
  log_data = engine::Value::object();
  log_data["spell_damage"] = engine::Value::object();
  log_data["spell_level"] = engine::Value::object();
  log_data["item_level"] = engine::Value::object();
  log_data["player_damage_taken"] = 0;
  log_data["player_level"] = 1;
  log_data["player_deaths"] = 0;
  log_data["coins"] = 0;
  log_data["kill_line"] = engine::Value::array();
  log_data["kill_step"] = KILL_STEP;
  last_run = nullptr;
  time_ellapsed = 0;
  kills = 0;
}

void Global::log_kill_time() {
  // The step is read from the log because a long run may have doubled it. The lower bound of 1
  // keeps the remainder below from dividing by zero.
  const int step =
      std::max(1, int(engine::value_number(log_data.value("kill_step", engine::Value(KILL_STEP)))));
  // A point is added only at whole multiples of the step, and nothing remembers the last one, so a
  // second call at the same time would add a second point.
  if (time_ellapsed <= 0 || time_ellapsed % step != 0) return;
  engine::Value& line = log_data["kill_line"];
  if (!line.is_array()) line = engine::Value::array();
  line.push_back(kills);
  if (line.size() <= RunHistory::MAX_KILL_POINTS) return;
  // Twice the step: the points at its multiples stay, so a long run keeps its whole span.
  engine::Value halved = engine::Value::array();
  // Index i holds the kills at (i + 1) steps, so the odd indexes are the even multiples. With step
  // 10, points at 10, 20, 30, 40 and 50 shrink to those at 20 and 40; the step becomes 20 and the
  // next point falls at 60.
  for (size_t i = 1; i < line.size(); i += 2) halved.push_back(line[i]);
  line = std::move(halved);
  log_data["kill_step"] = step * 2;
}

void Global::log_player_level(int level) {
  log_data["player_level"] = level;
}

void Global::log_spell_damage(const std::string& spell_id, double damage) {
  // Called on every hit a spell lands: one lookup of the spell's entry.
  engine::Value& total = log_data["spell_damage"][spell_id];
  // The reference points into the log itself, so this assignment updates the stored total without
  // a second lookup.
  total = engine::value_number(total) + damage;
}

void Global::log_player_damage_taken(double damage) {
  log_data["player_damage_taken"] = engine::value_number(log_data["player_damage_taken"]) + damage;
}

void Global::log_spell_level(const std::string& id, int level) {
  log_data["spell_level"][id] = level;
}
void Global::log_item_level(const std::string& id, int level) {
  log_data["item_level"][id] = level;
}

// ---- Node registry ----

engine::Node* Global::node_under_main(std::string_view path) const {
  // Paths are resolved from the root's child named "main"; an empty path means that node itself.
  engine::Node* main = tree_.get_root()->find_child("main");
  if (!main) return nullptr;
  return path.empty() ? main : main->get_node(path);
}

void Global::set_nodes_refs() {
  // Every handle is assigned again on each call, so a container that the present scene lacks
  // becomes null instead of keeping its earlier value. Without a main node they are all null, and
  // the add methods then place nothing.
  game = node_under_main("");
  player = FighterHandle::of(node_under_main("entity_container/player"));
  entity_container = node_under_main("entity_container");
  floor_container = node_under_main("floor_container");
  drop_container = node_under_main("drop_container");
  hud_spell_slots = node_under_main("hud/container/slots/spell_slots");
  hud_item_slots = node_under_main("hud/container/slots/item_slots");
  hud_consumable_slots = node_under_main("hud/container/slots/consumable_slots");
  hud_toast_container = node_under_main("hud/front_layer/toast_container");
  mob_system = node_under_main("mob_system");
}

// ---- Factories ----

namespace {

engine::Handle<engine::Node> place_deferred(const engine::Handle<engine::Node>& container,
                                            std::unique_ptr<engine::Node> node, std::string_view what) {
  engine::Node* parent = container.get();
  // A missing node is passed over silently, while a missing container is logged. In the second
  // case the node is destroyed on return, as this function still owns it.
  if (!node) return {};
  if (!parent) {
    engine::log_error("No container for " + std::string(what) + ": " + node->get_name());
    return {};
  }
  return parent->add_child_deferred(std::move(node));
}

// Adds at once; a scene that is gone drops the node.
engine::Node* place_now(const engine::Handle<engine::Node>& container, std::unique_ptr<engine::Node> node) {
  engine::Node* parent = container.get();
  if (!node || !parent) return nullptr;
  return parent->add_child(std::move(node));
}

}  // namespace

engine::Handle<engine::Node> Global::add_entity(std::unique_ptr<engine::Node> node) {
  return place_deferred(entity_container, std::move(node), "entity");
}

engine::Handle<engine::Node> Global::add_drop(std::unique_ptr<engine::Node> node) {
  return place_deferred(drop_container, std::move(node), "drop");
}

void Global::add_toast(const std::string& text, const engine::Value& options) {
  engine::Node* container = hud_toast_container.get();
  // Without a HUD the message is dropped and no toast is made.
  if (!container) return;
  std::unique_ptr<ToastNode> made = instantiate_own_scene<ToastNode>("src/components/toast/toast");
  ToastNode* toast = made.get();
  if (!toast) return;
  toast->text = text;
  if (options.is_object()) {
    // Only a timeout above zero replaces the toast's own default; zero, a negative number or a
    // missing entry leaves it.
    if (engine::value_number(options.value("timeout", engine::Value(0))) > 0) {
      toast->timeout = engine::value_number(options["timeout"]);
    }
    if (options.contains("type")) toast->type = int(engine::value_number(options["type"]));
  }
  // At most one toast is sent away per new one, and none while all are already leaving.
  if (container->get_child_count() >= 3) {
    for (const auto& child : container->get_children()) {
      auto* shown = dynamic_cast<ToastNode*>(child.get());
      // Toasts already leaving still count as children but are skipped here. If the first of three
      // is leaving, the second is the one sent away.
      if (shown && !shown->mark_for_destroy) {
        shown->destroy();
        break;
      }
    }
  }
  container->add_child_deferred(std::move(made));
}

void Global::add_toast_error(const std::string& text) {
  add_toast(text, {{"timeout", 5}, {"type", ToastNode::TYPE_ERROR}});
}

void Global::show_save_notices() {
  // Checked before take_notices is called, so notices are not taken while there is no container to
  // show them in.
  if (!hud_toast_container.get()) return;
  for (const std::string& key : persistent().take_notices()) add_toast_error(engine::tr(key));
}

void Global::add_floating_text(const std::string& text, engine::Vec2 position, engine::Color color,
                               engine::Vec2 scale) {
  engine::Node* parent = game.get();
  if (!settings_.get_floating_text() || !parent) return;
  floating_texts_->show(*parent, text, color, position, scale);
}

void Global::add_damage_text(double amount, engine::Vec2 position, engine::Color color, uint64_t target) {
  engine::Node* parent = game.get();
  if (!settings_.get_floating_text() || !parent) return;
  // The target id lets several hits on one body in the same frame add up to one number.
  floating_texts_->show_damage(*parent, amount, target, color, position);
}

void Global::add_damage_text(double amount, const engine::Node2D& at, engine::Color color, uint64_t target) {
  engine::Node* parent = game.get();
  if (!settings_.get_floating_text() || !parent) return;
  floating_texts_->show_damage(*parent, amount, target, color, at);
}

void Global::add_miss_text(engine::Vec2 position, engine::Color color) {
  // Goes the way of plain text, so a miss is neither merged with other texts nor added to a damage
  // number.
  add_floating_text("miss", position, color, {0.7f, 0.7f});
}

void Global::add_floor_hit_effect(engine::Vec2 position, double area, engine::Color color) {
  std::unique_ptr<engine::Node> made =
      instantiate_own_scene<engine::Node>("src/effects/floor_hit_effect/floor_hit_effect");
  if (!made) return;
  set_fields(*made, {{"area", area}, {"color", color}});
  // The position is global: the floor container sits at the origin of the game scene.
  set_global_position(*made, position);
  place_deferred(floor_container, std::move(made), "floor effect");
}

void Global::add_hit_effect(engine::Vec2 position) {
  // Placed first and positioned afterwards, since a global position depends on the parents the
  // node has.
  if (engine::Node* placed =
          place_now(game, instantiate_own_scene<engine::Node>("src/effects/hit_effect/hit_effect"))) {
    set_global_position(*placed, position);
  }
}

void Global::add_player_dead_effect(engine::Vec2 position, bool sprite_flip_h) {
  std::unique_ptr<engine::Node> made =
      instantiate_own_scene<engine::Node>("src/effects/player_dead_effect/player_dead_effect");
  if (!made) return;
  set_fields(*made, {{"sprite_flip_h", sprite_flip_h}});
  set_global_position(*made, position);
  add_entity(std::move(made));
}

void Global::add_dead_effect(engine::Vec2 position, engine::Color color) {
  // The game handle is tested here because the last line dereferences what place_now returns, and
  // that is null without a parent.
  if (!settings_.get_particle_effect() || !game) return;
  std::unique_ptr<engine::Node> made =
      instantiate_own_scene<engine::Node>("src/effects/dead_effect/dead_effect");
  if (!made) return;
  set_fields(*made, {{"color", color}});
  set_global_position(*place_now(game, std::move(made)), position);
}

// This and the three factories after it place nothing: the caller owns the node and has to add it
// to the tree.
std::unique_ptr<engine::Node> Global::create_levelup_effect() {
  return instantiate_own_scene<engine::Node>("src/effects/levelup_effect");
}
std::unique_ptr<engine::Node> Global::create_levelup_text() {
  return instantiate_own_scene<engine::Node>("src/effects/levelup_text");
}
std::unique_ptr<engine::Node> Global::create_frozen_effect() {
  return instantiate_own_scene<engine::Node>("src/effects/frozen_effect/frozen_effect");
}
std::unique_ptr<engine::Node> Global::create_joystick_button() {
  return instantiate_own_scene<engine::Node>("src/components/joystick_input/joystick_button");
}

void Global::node_remove_children(engine::Node& node) {
  engine::SceneTree* tree = engine::SceneTree::current();
  while (node.get_child_count() > 0) {
    // Held by a shared pointer so that the deferred lambda can capture it by copy. The lambda's
    // body is empty because its only work is to keep the child alive until it is dropped. Without
    // a current tree, the child is released at the end of this loop step.
    std::shared_ptr<engine::Node> child = node.remove_child(node.get_child(node.get_child_count() - 1));
    // The parent reads empty at once; the children themselves go at the end of the frame,
    // since a caller may still be inside one of their signals.
    if (tree) tree->call_deferred([child] {});
  }
}

// ---- Layers ----

void Global::set_layer_names() {
  engine::LayerNames::set(std::vector<std::string>(PHYSICS_LAYER_NAMES.begin(), PHYSICS_LAYER_NAMES.end()));
}

// ---- Platform, pause, quit, joypad ----

bool Global::has_full_screen() {
  const std::string_view name = engine::platform_name();
  // This list differs from the one in has_quit: Android can quit but has no full screen choice,
  // HTML5 is the reverse, and iOS has neither.
  return name != "Android" && name != "iOS";
}

bool Global::has_quit() {
  const std::string_view name = engine::platform_name();
  return name != "HTML5" && name != "iOS";
}

void Global::set_paused(bool value) {
  // Asking for the state already in force does nothing, so listeners hear of real changes only.
  // The tree is switched before the signal, so they see the new state.
  if (tree_.is_paused() == value) return;
  tree_.set_paused(value);
  game_paused_changed.emit(value);
}

void Global::change_scene(std::string_view path) {
  engine::SceneFactory factory = engine::scene_factory(path);
  // The factory is looked up before the tree is touched, so an unknown path is logged and the
  // present scene stays.
  if (!factory) {
    engine::log_error("Scene not found: " + std::string(path));
    return;
  }
  tree_.change_scene(std::move(factory));
}

void Global::quit() {
  // The platform is told to quit 0.15 seconds later, so the caller's remaining code still runs.
  engine::Handle<engine::SceneTreeTimer> timer = tree_.create_timer(0.15, true);
  timer->timeout.connect(this, [this] { platform_.quit(); });
}

void Global::set_controller_device(int device_id) {
  // Remembered as well as bound, because the disconnect handler compares the lost pad with this
  // number.
  session.controller_device = device_id;
  platform_.bind_joypads_to_device(device_id);
}

void Global::_on_joypad_connection_changed(int device_id, bool connected) {
  if (!connected) {
    // Losing a pad that is not in use changes nothing. If pad 2 is in use and leaves, the signal
    // goes out while the session still names 2, and then the actions fall back to device 0. If
    // device 0 itself leaves, there is nothing to rebind.
    if (device_id != session.controller_device) return;
    controller_disconnected.emit();
    if (device_id != 0) set_controller_device(0);
  } else if (!settings_.get_controller_device().empty() &&
             platform_.joypad_guid(device_id) == settings_.get_controller_device()) {
    set_controller_device(device_id);
  }
}

void Global::set_settings() {
  platform_.set_fullscreen(settings_.get_fullscreen());
  platform_.set_bus_mute("SFX", settings_.has_sfx_muted());
  // While paused the pause screen owns the music's mute.
  if (!tree_.is_paused()) platform_.set_bus_mute("Music", settings_.has_music_muted());
  platform_.set_bus_volume_db("Music", settings_.get_music_volume());
  platform_.set_bus_volume_db("SFX", settings_.get_sfx_volume());
  engine::translations().set_locale(settings_.get_language());
  const std::string wanted = settings_.get_controller_device();
  // An empty preference skips the search. Otherwise the first connected pad with the wanted id is
  // bound, and if none matches, the present binding stays.
  for (int device_id : wanted.empty() ? std::vector<int>{} : platform_.connected_joypads()) {
    if (platform_.joypad_guid(device_id) == wanted) {
      set_controller_device(device_id);
      break;
    }
  }
}

// ---- Save slots ----

void Global::save_persistent_data() {
  // The four slot methods hold no slot logic of their own; each hands this whole object to a
  // save_slot function.
  save_slot::save_run(*this);
}
void Global::save_persistent_log() {
  save_slot::save_log(*this);
}
void Global::set_persistent_data() {
  save_slot::restore_run(*this);
}
void Global::reset_current_slot() {
  save_slot::reset(*this);
}

}  // namespace game
