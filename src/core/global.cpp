#include "src/core/global.h"

#include <algorithm>
#include <cmath>

#include "engine/core/canvas_item.h"
#include "engine/core/log.h"
#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "engine/physics/layer_names.h"
#include "engine/platform/system.h"
#include "engine/render/camera_2d.h"
#include "engine/render/tile_map.h"
#include "src/classes/data_record.h"
#include "src/components/explosion_area/explosion_area.h"
#include "src/components/soft_collision/soft_collision_grid.h"
#include "src/components/stats/stats.h"
#include "src/components/timed_modifier/timed_modifier.h"
#include "src/core/behaviour_receiver.h"
#include "src/core/persistent.h"
#include "src/core/physics_layer_names.h"
#include "src/core/run_history.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/slot_player.h"
#include "src/core/toast_node.h"
#include "src/effects/floating_text/floating_text_pool.h"

namespace game {

namespace {

// Sets fields of a freshly made scene by name; a field the scene lacks is a fault of the scene.
void set_fields(engine::Node& node, const engine::Value& fields) {
  for (const auto& [name, value] : fields.items()) {
    if (!node.set(name, value)) engine::log_error("Scene has no field " + name + ": " + node.get_name());
  }
}

void set_global_position(engine::Node& node, engine::Vec2 position) {
  if (node.is_node2d()) static_cast<engine::Node2D&>(node).set_global_position(position);
}

}  // namespace

Global::Global(engine::SceneTree& tree, Settings& settings, PlatformLink& platform,
               std::optional<uint64_t> seed)
    : settings_changed(settings.settings_changed),
      tree_(tree),
      settings_(settings),
      platform_(platform),
      floating_texts_(std::make_unique<FloatingTextPool>()),
      soft_collisions_(std::make_unique<SoftCollisionGrid>(tree)) {
  // A seed given on the command line makes the run repeatable.
  if (seed) {
    engine::rng().set_seed(*seed);
  } else {
    engine::rng().randomize();
  }
  has_touchscreen = platform_.has_touchscreen();
  reset_data();
  set_settings();
  set_layer_names();
  connections_.emplace_back(
      settings_changed.connect(this, [this](const std::string&, const std::string&) { set_settings(); }));
  connections_.emplace_back(
      platform_.joypad_connection_changed.connect(this, &Global::_on_joypad_connection_changed));
  connections_.emplace_back(platform_.touchscreen_changed.connect(this, [this](bool touch) {
    has_touchscreen = touch;
    touchscreen_changed.emit(touch);
  }));
}

Global::~Global() = default;

// ---- Run log ----

void Global::reset_data() {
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
  const int step =
      std::max(1, int(engine::value_number(log_data.value("kill_step", engine::Value(KILL_STEP)))));
  if (time_ellapsed <= 0 || time_ellapsed % step != 0) return;
  engine::Value& line = log_data["kill_line"];
  if (!line.is_array()) line = engine::Value::array();
  line.push_back(kills);
  if (line.size() <= RunHistory::MAX_KILL_POINTS) return;
  // Twice the step: the points at its multiples stay, so a long run keeps its whole span.
  engine::Value halved = engine::Value::array();
  for (size_t i = 1; i < line.size(); i += 2) halved.push_back(line[i]);
  line = std::move(halved);
  log_data["kill_step"] = step * 2;
}

void Global::log_player_level(int level) {
  log_data["player_level"] = level;
}

void Global::log_spell_damage(const std::string& spell_id, double damage) {
  engine::Value& totals = log_data["spell_damage"];
  totals[spell_id] = engine::value_number(totals.value(spell_id, engine::Value(0))) + damage;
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
  engine::Node* main = tree_.get_root()->find_child("main");
  if (!main) return nullptr;
  return path.empty() ? main : main->get_node(path);
}

void Global::set_nodes_refs() {
  game = node_under_main("");
  player = node_under_main("entity_container/player");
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
  if (!container) return;
  std::unique_ptr<engine::Node> made = engine::instantiate_scene("src/components/toast/toast");
  auto* toast = dynamic_cast<ToastNode*>(made.get());
  if (!toast) return;
  toast->text = text;
  if (options.is_object()) {
    if (engine::value_number(options.value("timeout", engine::Value(0))) > 0) {
      toast->timeout = engine::value_number(options["timeout"]);
    }
    if (options.contains("type")) toast->type = int(engine::value_number(options["type"]));
  }
  // At most one toast is sent away per new one, and none while all are already leaving.
  if (container->get_child_count() >= 3) {
    for (const auto& child : container->get_children()) {
      auto* shown = dynamic_cast<ToastNode*>(child.get());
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
  floating_texts_->show_damage(*parent, amount, target, color, position);
}

void Global::add_miss_text(engine::Vec2 position, engine::Color color) {
  add_floating_text("miss", position, color, {0.7f, 0.7f});
}

void Global::add_floor_hit_effect(engine::Vec2 position, double area, engine::Color color) {
  std::unique_ptr<engine::Node> made =
      engine::instantiate_scene("src/effects/floor_hit_effect/floor_hit_effect");
  if (!made) return;
  set_fields(*made, {{"area", area}, {"color", color}});
  // The position is global: the floor container sits at the origin of the game scene.
  set_global_position(*made, position);
  place_deferred(floor_container, std::move(made), "floor effect");
}

void Global::add_hit_effect(engine::Vec2 position) {
  if (engine::Node* placed =
          place_now(game, engine::instantiate_scene("src/effects/hit_effect/hit_effect"))) {
    set_global_position(*placed, position);
  }
}

void Global::add_player_dead_effect(engine::Vec2 position, bool sprite_flip_h) {
  std::unique_ptr<engine::Node> made =
      engine::instantiate_scene("src/effects/player_dead_effect/player_dead_effect");
  if (!made) return;
  set_fields(*made, {{"sprite_flip_h", sprite_flip_h}});
  set_global_position(*made, position);
  add_entity(std::move(made));
}

void Global::add_dead_effect(engine::Vec2 position, engine::Color color) {
  if (!settings_.get_particle_effect() || !game) return;
  std::unique_ptr<engine::Node> made = engine::instantiate_scene("src/effects/dead_effect/dead_effect");
  if (!made) return;
  set_fields(*made, {{"color", color}});
  set_global_position(*place_now(game, std::move(made)), position);
}

std::unique_ptr<engine::Node> Global::create_levelup_effect() {
  return engine::instantiate_scene("src/effects/levelup_effect");
}
std::unique_ptr<engine::Node> Global::create_levelup_text() {
  return engine::instantiate_scene("src/effects/levelup_text");
}
std::unique_ptr<engine::Node> Global::create_frozen_effect() {
  return engine::instantiate_scene("src/effects/frozen_effect/frozen_effect");
}
std::unique_ptr<engine::Node> Global::create_joystick_button() {
  return engine::instantiate_scene("src/components/joystick_input/joystick_button");
}

std::unique_ptr<engine::Node> Global::create_drop(const engine::Value& data) {
  std::unique_ptr<engine::Node> made = engine::instantiate_scene("src/components/drop/drop");
  if (!made) return nullptr;
  set_fields(*made, {{"id", data.value("id", engine::Value(""))},
                     {"texture", data.value("texture", engine::Value(""))}});
  const engine::Value& at = data.value("position", engine::Value());
  if (at.is_object() && at.value("x", engine::Value()).is_number() &&
      at.value("y", engine::Value()).is_number()) {
    set_global_position(*made, {at["x"].get<float>(), at["y"].get<float>()});
  }
  return made;
}

void Global::node_remove_children(engine::Node& node) {
  engine::SceneTree* tree = engine::SceneTree::current();
  while (node.get_child_count() > 0) {
    std::shared_ptr<engine::Node> child = node.remove_child(node.get_child(node.get_child_count() - 1));
    // The parent reads empty at once; the children themselves go at the end of the frame,
    // since a caller may still be inside one of their signals.
    if (tree) tree->call_deferred([child] {});
  }
}

// ---- Map, camera, layers ----

void Global::calculate_bounds(const engine::Rect2& used_cells, engine::Vec2 cell_size, engine::Vec2 scale) {
  const engine::Vec2& c = cell_size;
  const engine::Vec2& s = scale;
  map_bounds =
      engine::Rect2{used_cells.position.x * c.x * s.x + c.x, used_cells.position.y * c.y * s.y + c.y,
                    used_cells.size.x * c.x * s.x - 2 * c.x, used_cells.size.y * c.y * s.y - 2 * c.y};
}

void Global::calculate_bounds(const engine::TileMap& tilemap) {
  calculate_bounds(tilemap.get_used_rect(), tilemap.cell_size, tilemap.scale);
}

void Global::set_camera_bounds(engine::Camera2D& camera, const engine::Rect2& bounds, float margin) {
  const CameraLimits limits = camera_limits(bounds, margin);
  camera.limit_left = int(limits.left);
  camera.limit_top = int(limits.top);
  camera.limit_right = int(limits.right);
  camera.limit_bottom = int(limits.bottom);
}

CameraLimits Global::camera_limits(const engine::Rect2& bounds, float margin) {
  return {bounds.position.x - margin, bounds.position.y - margin, bounds.end().x + margin,
          bounds.end().y + margin};
}

void Global::set_layer_names() {
  engine::LayerNames::set(std::vector<std::string>(PHYSICS_LAYER_NAMES.begin(), PHYSICS_LAYER_NAMES.end()));
  layer_names.clear();
  // Layers 1 to 31: layer 32 is left out.
  for (size_t i = 0; i < 31; ++i) {
    if (!PHYSICS_LAYER_NAMES[i].empty()) layer_names.emplace_back(PHYSICS_LAYER_NAMES[i]);
  }
}

int Global::get_layer(std::string_view layer_name) const {
  for (size_t i = 0; i < layer_names.size(); ++i) {
    if (layer_names[i] == layer_name) return int(i) + 1;
  }
  return 0;
}

// ---- Platform, pause, quit, joypad ----

bool Global::has_full_screen() {
  const std::string_view name = engine::platform_name();
  return name != "Android" && name != "iOS";
}

bool Global::has_quit() {
  const std::string_view name = engine::platform_name();
  return name != "HTML5" && name != "iOS";
}

void Global::set_paused(bool value) {
  if (tree_.is_paused() == value) return;
  tree_.set_paused(value);
  game_paused_changed.emit(value);
}

void Global::change_scene(std::string_view path) {
  engine::SceneFactory factory = engine::scene_factory(path);
  if (!factory) {
    engine::log_error("Scene not found: " + std::string(path));
    return;
  }
  tree_.change_scene(std::move(factory));
}

void Global::quit() {
  engine::Handle<engine::SceneTreeTimer> timer = tree_.create_timer(0.15, true);
  timer->timeout.connect(this, [this] { platform_.quit(); });
}

void Global::set_controller_device(int device_id) {
  session.controller_device = device_id;
  platform_.bind_joypads_to_device(device_id);
}

void Global::_on_joypad_connection_changed(int device_id, bool connected) {
  if (!connected) {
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
  for (int device_id : wanted.empty() ? std::vector<int>{} : platform_.connected_joypads()) {
    if (platform_.joypad_guid(device_id) == wanted) {
      set_controller_device(device_id);
      break;
    }
  }
}

// ---- Modifier nodes, content records, save slots ----

engine::Handle<ExplosionArea> Global::add_explosion_area(const ExplosionSource& source) {
  std::unique_ptr<engine::Node> made =
      engine::instantiate_scene("src/components/explosion_hitbox/explosion_hitbox");
  auto* explosion = dynamic_cast<ExplosionArea*>(made.get());
  if (!explosion) return {};
  explosion->area = source.area;
  explosion->damage = source.damage;
  explosion->caster = source.caster;
  if (source.damage_knockback) explosion->damage_knockback = *source.damage_knockback;
  explosion->modifiers = source.modifiers;
  explosion->direction = source.direction;
  explosion->set_global_position(source.global_position);
  return add_entity(std::move(made)).as<ExplosionArea>();
}

engine::Handle<TimedModifier> Global::add_modifier_node(const std::shared_ptr<DataRecord>& data,
                                                        bool with_icon, Stats& parent) {
  std::unique_ptr<engine::Node> made = engine::instantiate_scene("src/components/modifier/modifier");
  auto* node = dynamic_cast<TimedModifier*>(made.get());
  if (!node) return {};
  node->host = &parent;
  node->set_name(data->id());
  node->icon = with_icon;
  node->data = data;
  return parent.add_child_deferred(std::move(made)).as<TimedModifier>();
}

namespace {

void set_stats_from(Stats& stats, const engine::Value& values) {
  if (!values.is_object()) return;
  for (const auto& [key, value] : values.items()) {
    const bool stored = Stats::stat_key(key)
                            ? value.is_number() && stats.set_raw_value(key, value.get<double>())
                            : stats.set(key, value);
    if (!stored) engine::log_error("Invalid stat: " + key + " = " + value.dump());
  }
}

void set_body_field(engine::Node& body, const std::string& name, const engine::Value& value) {
  if (!body.set(name, value)) engine::log_error("Body has no field " + name + ": " + body.get_name());
}

}  // namespace

void Global::char_set_data(engine::Node& body, const engine::Value& data) {
  auto* stats = body.get_node_as<Stats>("stats");
  if (!data.is_object()) {
    engine::log_error("Invalid character record: " + data.dump());
    return;
  }
  if (!stats) {
    engine::log_error("Body has no stats: " + body.get_name());
    return;
  }
  set_stats_from(*stats, data.value("stats", engine::Value::object()));
  stats->set_current_health(stats->get_max_health());
}

void Global::enemy_set_data(engine::Node& body, const engine::Value& data) {
  auto* stats = body.get_node_as<Stats>("stats");
  if (!data.is_object()) {
    engine::log_error("Invalid enemy record: " + data.dump());
    return;
  }
  if (!stats) {
    engine::log_error("Body has no stats: " + body.get_name());
    return;
  }
  for (const char* key : {"level", "experience", "damage_knockback", "drops"}) {
    if (data.contains(key)) set_body_field(body, key, data[key]);
  }
  if (const engine::Value& behaviours = data.value("behaviours", engine::Value()); behaviours.is_array()) {
    auto* container = body.get_node_as<BehaviourReceiver>("behaviour_container");
    for (const engine::Value& entry : behaviours) {
      if (!container) break;
      if (entry.is_string()) {
        container->add_behaviour(entry.get<std::string>(), nullptr, {});
      } else if (entry.is_object()) {
        const engine::Value& entry_data = entry.value("data", engine::Value());
        const bool to_player =
            entry_data.is_object() && entry_data.value("target", engine::Value()) == "player";
        container->add_behaviour(entry.value("id", ""), entry_data,
                                 to_player ? player : engine::Handle<engine::Node>{});
      }
    }
  }
  // Present even with an empty value: the scene's bits are cleared.
  for (const char* key : {"collision_layer", "collision_mask"}) {
    if (!data.contains(key)) continue;
    std::vector<engine::Value> names;
    if (data[key].is_string()) names.push_back(data[key]);
    if (data[key].is_array()) names.assign(data[key].begin(), data[key].end());
    uint32_t bits = 0;
    for (const engine::Value& name : names) {
      // An empty text is no layer; an unknown name is layer 1 (bit 0).
      if (name.is_string() && !name.get_ref<const std::string&>().empty()) {
        bits |= 1u << get_layer(name.get<std::string>());
      }
    }
    set_body_field(body, key, bits);
  }
  set_stats_from(*stats, data.value("stats", engine::Value::object()));

  const int level = int(engine::value_number(data.value("level", engine::Value(1)), 1));
  if (level > 1) {
    const engine::Value& buff = data.value("buff_per_level", engine::Value());
    const auto factor = [&](const char* key) {
      return 1.0 + (buff.is_object() ? engine::value_number(buff.value(key, engine::Value(0))) : 0.0) * level;
    };
    stats->set_raw_value("max_health", stats->get_raw_value(StatKey::max_health) * factor("max_health"));
    stats->set_raw_value(
        "move_speed",
        std::trunc(std::min(stats->get_raw_value(StatKey::move_speed) * factor("move_speed"), 100.0)));
    if (std::optional<engine::Value> experience = body.get("experience")) {
      set_body_field(body, "experience", engine::value_number(*experience) * factor("experience"));
    }
  }
  stats->set_current_health(stats->get_max_health());
}

void Global::save_persistent_data() {
  auto* owner = dynamic_cast<SlotPlayer*>(player.get());
  if (!owner) return;
  Persistent& store = persistent();
  if (engine::Node* spawner = mob_system.get())
    store.set_data("game.wave_index", spawner->get("wave_index").value_or(0));
  store.set_data("game.log_data", log_data);
  store.set_data("game.time_ellapsed", time_ellapsed);
  store.set_data("game.kills", kills);
  store.set_data("player.level", owner->get_level());
  store.set_data("player.coins", owner->get_coins());
  store.set_data("player.upgrade_points", owner->get_upgrade_points());
  engine::Value spells = engine::Value::array();
  for (const SlotPlayer::Owned& spell : owner->owned_spells())
    spells.push_back({{"id", spell.id}, {"level", spell.level}});
  store.set_data("player.spells", spells);
  engine::Value items = engine::Value::array();
  for (const SlotPlayer::Owned& item : owner->owned_items()) {
    // Timed consumables in effect are not kept.
    if (!item.id.starts_with("consumable")) items.push_back({{"id", item.id}, {"level", item.level}});
  }
  store.set_data("player.items", items);
  if (auto* stats = player->get_node_as<Stats>("stats")) {
    engine::Value attrs = engine::Value::object();
    for (std::string_view attr : STATS_ATTRS)
      attrs[std::string(attr)] = stats->get_raw_value(*Stats::stat_key(attr));
    store.set_data("player.stats", attrs);
  }
  store.save_data();
  show_save_notices();
}

void Global::save_persistent_log() {
  Persistent& store = persistent();
  store.set_data("game.time_ellapsed", time_ellapsed);
  store.set_data("game.kills", kills);
  store.set_data("game.log_data", log_data);
  store.save_data();
  show_save_notices();
}

void Global::set_persistent_data() {
  Persistent& store = persistent();
  const engine::Value saved_log = store.get_data("game.log_data", engine::Value::object());
  if (saved_log.is_object()) {
    for (const auto& [key, value] : saved_log.items()) {
      if (log_data.contains(key)) log_data[key] = value;
    }
  }
  time_ellapsed = int(engine::value_number(store.get_data("game.time_ellapsed", 0)));
  kills = int(engine::value_number(store.get_data("game.kills", 0)));

  auto* owner = dynamic_cast<SlotPlayer*>(player.get());
  if (owner) {
    owner->set_level(int(engine::value_number(store.get_data("player.level", 1), 1)));
    owner->set_coins(int(engine::value_number(store.get_data("player.coins", 0))));
    owner->set_upgrade_points(int(engine::value_number(store.get_data("player.upgrade_points", 0))));
    char_set_data(*player.get(), {{"stats", store.get_data("player.stats", engine::Value::object())}});
    const auto restore = [&](const char* path, auto add, auto upgrade) {
      const engine::Value entries = store.get_data(path, engine::Value::array());
      if (!entries.is_array()) return;
      for (const engine::Value& entry : entries) {
        if (!entry.is_object() || !entry.value("id", engine::Value()).is_string()) continue;
        const std::string id = entry["id"].get<std::string>();
        const int level = int(engine::value_number(entry.value("level", engine::Value(1)), 1));
        (owner->*add)(id);
        if (level > 1) (owner->*upgrade)(id, level);
      }
    };
    restore("player.spells", &SlotPlayer::add_spell, &SlotPlayer::upgrade_spell);
    restore("player.items", &SlotPlayer::add_item, &SlotPlayer::upgrade_item);
    if (auto* stats = player->get_node_as<Stats>("stats")) {
      stats->_apply_modifiers();
      stats->set_current_health(stats->get_max_health());
    }
    player_health_changed.emit();
    player_exp_changed.emit();
    player_coins_changed.emit(0);
  }
  const int difficulty =
      int(engine::value_number(store.get_data("game.difficulty", int(session.difficulty))));
  if (difficulty >= 0 && difficulty <= int(DIFFICULTIES::HARD)) session.difficulty = DIFFICULTIES(difficulty);
  if (engine::Node* spawner = mob_system.get())
    spawner->set("wave_index", store.get_data("game.wave_index", 0));
}

void Global::reset_current_slot() {
  reset_data();
  Persistent& store = persistent();
  store.remove_slot(store.current_slot_index);
  store.set_data("game.difficulty", int(session.difficulty));
  store.set_data("player.level", 1);
  store.set_data("player.spells", engine::Value::array({{{"id", "light_ball"}, {"level", 1}}}));
  store.save_data();
  show_save_notices();
}

}  // namespace game
