#pragma once
// The hub through which the subsystems meet: the game-wide signals, the session record
// that outlives scene changes, the run log, the registry of the current game scene's
// nodes, the factories that make and place effect, drop and toast nodes, map and camera
// bounds, physics layer lookup, platform queries, pausing, quitting and the choice of
// joypad. Rules live in the components that own them; the hub only connects them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/core/value_json.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/vec2.h"
#include "src/classes/global_enums.h"
#include "src/core/fighter.h"
#include "src/core/map_bounds.h"
#include "src/core/physics_layer_names.h"
#include "src/core/platform_link.h"
#include "src/core/wave_progress.h"

namespace engine {
class TileMap;
class Camera2D;
}  // namespace engine

namespace game {

class Settings;
class FloatingTextPool;

// The choices that outlive a change of scene.
struct Session {
  // Set just before the game scene is entered to continue a save slot.
  bool use_persistent_data = false;
  // The joypad whose events count as the player's.
  int controller_device = 0;
  DIFFICULTIES difficulty = DIFFICULTIES::NORMAL;
};

class Global : public engine::Object {
 public:
  // `settings` must have loaded its file: the hub applies it at once.
  Global(engine::SceneTree& tree, Settings& settings, PlatformLink& platform,
         std::optional<uint64_t> seed = std::nullopt);
  ~Global() override;

  // ---- Signals ----
  engine::Signal<engine::Node*> enemy_died;  // body
  engine::Signal<> player_exp_changed;
  engine::Signal<> player_upgrade_points_changed;
  engine::Signal<> player_level_changed;
  engine::Signal<double> player_coins_changed;  // amount gained, 0 when set or refunded
  engine::Signal<> player_health_changed;
  engine::Signal<> player_deaded;
  engine::Signal<> player_spawned;
  // (category, key); emitted by Settings when a value really changes.
  engine::Signal<std::string, std::string>& settings_changed;
  engine::Signal<int> mob_wave_completed;  // index of the wave that now begins
  engine::Signal<> chest_collected;
  engine::Signal<bool> game_paused_changed;
  // The player's joypad (`session.controller_device`) went away; emitted before the
  // session falls back to the first pad.
  engine::Signal<> controller_disconnected;

  // ---- Session and run log ----
  Session session;
  // spell_damage, spell_level, item_level, player_damage_taken, player_level,
  // player_deaths, coins, kill_line (the kills at every kill_step seconds), kill_step.
  engine::Value log_data;
  int time_ellapsed = 0;
  int kills = 0;
  // The first spacing of the kill line, in seconds.
  static constexpr int KILL_STEP = 5;
  // The entry the run history took for the run that ended last; null before a death.
  engine::Value last_run;

  void reset_data();
  void log_player_level(int level);
  void log_spell_damage(const std::string& spell_id, double damage);
  void log_player_damage_taken(double damage);
  void log_spell_level(const std::string& id, int level);
  void log_item_level(const std::string& id, int level);
  // Once a second of the run: the kills join the kill line at every kill step; past
  // RunHistory::MAX_KILL_POINTS points the step doubles and every other point goes.
  void log_kill_time();

  bool is_difficulty_easy() const { return session.difficulty == DIFFICULTIES::EASY; }
  bool is_difficulty_normal() const { return session.difficulty == DIFFICULTIES::NORMAL; }
  bool is_difficulty_hard() const { return session.difficulty == DIFFICULTIES::HARD; }

  // ---- Node registry (points into the current game scene; may go stale) ----
  engine::Handle<engine::Node> game;
  // The mage (a stand-in in some tests): everything that fights is a Fighter.
  FighterHandle player;
  engine::Handle<engine::Node> entity_container;
  engine::Handle<engine::Node> floor_container;
  engine::Handle<engine::Node> drop_container;
  engine::Handle<engine::Node> hud_spell_slots;
  engine::Handle<engine::Node> hud_item_slots;
  engine::Handle<engine::Node> hud_consumable_slots;
  engine::Handle<engine::Node> hud_toast_container;
  engine::Handle<engine::Node> mob_system;
  // The spawner's count of waves; null while there is none.
  WaveProgress* wave_progress() const { return dynamic_cast<WaveProgress*>(mob_system.get()); }

  // Fills the registry from the fixed paths under the root node "main".
  void set_nodes_refs();

  // ---- The two scenes the game switches between ----
  static constexpr const char* main_scene = "src/main";
  static constexpr const char* menu_screen_scene = "src/screens/menu/menu_screen";
  // Switches to the registered scene at the end of the frame; an unknown path is
  // logged and the current scene stays.
  void change_scene(std::string_view path);

  // ---- Factories ----
  // Placed at the end of the frame; the handle is null when the container is gone.
  engine::Handle<engine::Node> add_entity(std::unique_ptr<engine::Node> node);
  engine::Handle<engine::Node> add_drop(std::unique_ptr<engine::Node> node);
  // options: {timeout: seconds > 0, type: ToastNode type}, or null.
  void add_toast(const std::string& text, const engine::Value& options = nullptr);
  void add_toast_error(const std::string& text);
  // Persistent's notices about the save file as error toasts; kept for later while no
  // toast container is registered.
  void show_save_notices();
  // Child of `game` at once; nothing at all while the floating text setting is off.
  // The texts are pooled and capped (FloatingTextPool).
  void add_floating_text(const std::string& text, engine::Vec2 position, engine::Color color,
                         engine::Vec2 scale = {1.0f, 1.0f});
  // `target`, an object's id (0 for none): its hits within one frame show as one number.
  void add_damage_text(double amount, engine::Vec2 position, engine::Color color, uint64_t target = 0);
  // At where `at` stands, looked up only when the number does not go to the target's own.
  void add_damage_text(double amount, const engine::Node2D& at, engine::Color color, uint64_t target);
  void add_miss_text(engine::Vec2 position, engine::Color color);
  void add_floor_hit_effect(engine::Vec2 position, double area, engine::Color color = engine::Color{});
  void add_hit_effect(engine::Vec2 position);
  void add_player_dead_effect(engine::Vec2 position, bool sprite_flip_h);
  // Nothing at all while the particle setting is off.
  void add_dead_effect(engine::Vec2 position, engine::Color color = engine::Color{});
  std::unique_ptr<engine::Node> create_levelup_effect();
  std::unique_ptr<engine::Node> create_levelup_text();
  std::unique_ptr<engine::Node> create_frozen_effect();
  std::unique_ptr<engine::Node> create_joystick_button();
  // Detaches every child of `node` and frees it.
  static void node_remove_children(engine::Node& node);

  // ---- Save slots (on the current slot of Persistent; see save_slot.h) ----
  void save_persistent_data();
  void save_persistent_log();
  void set_persistent_data();
  void reset_current_slot();

  // ---- Map, camera, layers (see map_bounds.h and physics_layer_names.h) ----
  engine::Rect2 map_bounds;
  void calculate_bounds(const engine::Rect2& used_cells, engine::Vec2 cell_size, engine::Vec2 scale) {
    map_bounds = map_bounds::from_cells(used_cells, cell_size, scale);
  }
  void calculate_bounds(const engine::TileMap& tilemap) { map_bounds = map_bounds::of_tile_map(tilemap); }
  static CameraLimits camera_limits(const engine::Rect2& bounds, float margin = 30.0f) {
    return map_bounds::camera_limits(bounds, margin);
  }
  static void set_camera_bounds(engine::Camera2D& camera, const engine::Rect2& bounds, float margin = 30.0f) {
    map_bounds::set_camera_bounds(camera, bounds, margin);
  }

  // Hands the layer names to the physics.
  static void set_layer_names();
  static int get_layer(std::string_view layer_name) { return physics_layer(layer_name); }

  // ---- Platform, pause, quit, joypad ----
  bool has_touchscreen = false;
  // After `has_touchscreen` followed a change of the platform's hint: the touch
  // controls show or hide.
  engine::Signal<bool> touchscreen_changed;
  static bool has_full_screen();
  static bool has_quit();
  void set_paused(bool value);
  // Ends the program after 0.15 s, also while paused.
  void quit();
  void set_controller_device(int device_id);

  // Applies fullscreen, the audio buses, the language and the joypad.
  void set_settings();

  engine::SceneTree& tree() const { return tree_; }
  PlatformLink& platform() const { return platform_; }

 private:
  void _on_joypad_connection_changed(int device_id, bool connected);
  engine::Node* node_under_main(std::string_view path) const;

  engine::SceneTree& tree_;
  Settings& settings_;
  PlatformLink& platform_;
  std::unique_ptr<FloatingTextPool> floating_texts_;
  std::vector<engine::ScopedConnection> connections_;
};

}  // namespace game
