/*
 * Builds the game scene's nodes in the constructor, ties them to the game-wide hub in _ready, and
 * starts a run along one of two paths. A continued run restores its data and starts inside _ready;
 * a new one waits for the first _process call, which adds the first spell and then starts. Both
 * meet in start_run, which needs its order: difficulty, map, bounds, camera, then spawner. After
 * that, hub signals drive the bookkeeping of coins, deaths and saves.
 */
#include "src/main/main.h"

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/tile_map.h"
#include "src/components/stats/stats.h"
#include "src/components/target_area/target_area.h"
#include "src/core/global.h"
#include "src/core/music.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/effects/start/start_effect.h"
#include "src/maps/game_map.h"
#include "src/player/player.h"
#include "src/replay/replay_recorder.h"
#include "src/replay/run_record.h"
#include "src/systems/drop/drop_system.h"
#include "src/systems/mob/mob_system.h"

namespace game {

namespace {

// The hub switches to the game by this path.
static_assert(std::string_view(Main::SCENE) == Global::main_scene);
const engine::SceneRegistration kMainScene{Main::SCENE, [] { return std::make_unique<Main>(); }};

// Registered only in developer builds.
constexpr const char* DEBUG_CONSOLE_SCENE = "src/debug/popup/debug_console/debug_console_popup";

// The parent owns the new node; the returned pointer is only borrowed.
template <class T = engine::Node2D>
T* add_named(engine::Node& parent, const char* name) {
  return parent.add_child(std::make_unique<T>(name));
}

}  // namespace

Main::Main() : engine::Node2D("main") {
  // First of all: a new recording seeds the random numbers the scene's making draws.
  if (ReplayRecorder* recorder = ReplayRecorder::current()) recorder->game_scene_made();
  map_container = add_named(*this, "map_container");
  floor_container = add_named(*this, "floor_container");
  drop_container = add_named(*this, "drop_container");
  entity_container = add_named(*this, "entity_container");

  std::unique_ptr<engine::Node> made = engine::instantiate_scene(Player::SCENE);
  // The cast gives null both when no scene was made and when it is of another type. The scene then
  // goes on without a mage, so later methods check player before using it.
  if (auto* mage = dynamic_cast<Player*>(made.get())) {
    player = mage;
    // What the view shows is what the spells may aim at.
    mage->add_child(std::make_unique<TargetArea>());
    entity_container->add_child(std::move(made));
  } else {
    engine::log_error("Invalid player scene: " + std::string(Player::SCENE));
  }

  std::unique_ptr<engine::Node> interface = engine::instantiate_scene(HUD);
  // A bare node stands in for a HUD that cannot be made, so hud is not null when start_run adds a
  // child to it.
  if (!interface) interface = std::make_unique<engine::Node>("hud");
  interface->set_name("hud");
  hud = add_child(std::move(interface));

  mob_system = add_child(std::make_unique<MobSystem>());
  drop_system = add_child(std::make_unique<DropSystem>());
  music_player = add_child(make_music_player());

  StartEffect* effect = add_child(std::make_unique<StartEffect>());
  effect->finished.connect(this, &Main::_on_start_effect_finished);
  start_effect = effect;
}

const char* Main::map_scene(DIFFICULTIES difficulty) {
  return difficulty == DIFFICULTIES::HARD ? MAP_3 : MAP_1;
}

void Main::_ready() {
  Global& hub = global();
  if (!hub.player.get()) hub.set_nodes_refs();
  hub.show_save_notices();
  if (engine::Renderer* renderer = engine::Renderer::current()) renderer->clear_color = {0, 0, 0, 1};
  // In a run the HUD answers a close request (the quit popup).
  if (engine::Window* window = engine::Window::current()) window->auto_accept_quit = false;

  // Connected before the run starts, so signals sent while it is restored already reach these
  // handlers.
  hub.player_coins_changed.connect(this, &Main::_on_player_coins_changed);
  hub.player_deaded.connect(this, &Main::_on_player_deaded);
  hub.mob_wave_completed.connect(this, &Main::_on_mob_wave_completed);
  hub.settings_changed.connect(this, [this](const std::string& category, const std::string& key) {
    if (category == "general" && key == "game_speed") apply_game_speed();
  });
  apply_game_speed();

  // The flag is used up here: the next Main starts a new run unless it is set again.
  if (hub.session.use_persistent_data) {
    hub.set_persistent_data();
    hub.session.use_persistent_data = false;
    start_run();
  } else {
    new_run_pending_ = true;
  }
}

// Works for one call only, since it first switches itself off. In a continued run nothing is
// pending and it just returns.
void Main::_process(double /*delta*/) {
  set_process(false);
  if (!new_run_pending_) return;
  new_run_pending_ = false;
  if (Player* mage = player.get()) mage->add_spell(FIRST_SPELL);
  start_run();
}

void Main::start_run() {
  const DIFFICULTIES difficulty = global().session.difficulty;
  apply_difficulty(difficulty);

  std::unique_ptr<engine::Node> made = engine::instantiate_scene(map_scene(difficulty));
  map = dynamic_cast<GameMap*>(made.get());
  // Without a map the run stops here: no music, bounds or waves, though the difficulty is already
  // applied.
  if (!map) {
    engine::log_error("Invalid map scene: " + std::string(map_scene(difficulty)));
    return;
  }
  map_container->add_child(std::move(made));
  start_music();
  Global& hub = global();
  // Comes before the camera step, which reads hub.map_bounds.
  hub.calculate_bounds(*map->tile_bounds());
  if (Player* mage = player.get()) {
    mage->set_global_position(map->get_center());
    hub.set_camera_bounds(*mage->camera_2d, hub.map_bounds, CAMERA_MARGIN);
  }
  // The handle lets the spawner outlast the map: once the map is gone, every point counts as free.
  mob_system->is_blocked = [handle = engine::Handle<GameMap>(map)](engine::Vec2 point) {
    const GameMap* placed = handle.get();
    return placed && placed->is_solid_at(point);
  };
  mob_system->start();
  if (engine::is_developer_build() && engine::has_scene(DEBUG_CONSOLE_SCENE)) {
    hud->add_child_node(engine::instantiate_scene(DEBUG_CONSOLE_SCENE));
  }
}

// Factors multiply the raw stats in place, so a second call compounds: on HARD a raw max_health of
// 100 becomes 50, then 25. NORMAL returns early and leaves current health as it is.
void Main::apply_difficulty(DIFFICULTIES difficulty) {
  Player* mage = player.get();
  if (!mage || difficulty == DIFFICULTIES::NORMAL) return;
  Stats& stats = *mage->stats;
  const auto scale = [&stats](const char* name, StatKey key, double factor) {
    stats.set_raw_value(name, stats.get_raw_value(key) * factor);
  };
  if (difficulty == DIFFICULTIES::HARD) {
    scale("max_health", StatKey::max_health, 0.5);
  } else {
    scale("experience_factor", StatKey::experience_factor, 2.0);
    scale("drop_proc_chance_factor", StatKey::drop_proc_chance_factor, 1.3);
    scale("collect_coin_factor", StatKey::collect_coin_factor, 2.0);
    scale("max_health", StatKey::max_health, 2.0);
  }
  // Must run between the scaling and the refill, so that health is filled to the new maximum.
  stats._apply_modifiers();
  stats.set_current_health(stats.get_max_health());
  global().player_health_changed.emit();
}

void Main::apply_game_speed() {
  // The setting is a percentage: 150 gives a factor of 1.5.
  get_tree()->set_game_speed(settings().get_game_speed() / 100.0);
}

void Main::_exit_tree() {
  // The menu runs at the plain pace.
  get_tree()->set_game_speed(1.0);
}

void Main::start_music() {
  play_looped_music(*music_player, MUSIC);
}

// The mage is visible and idle before player_spawned goes out, so listeners find it ready.
void Main::_on_start_effect_finished() {
  Player* mage = player.get();
  if (!mage) return;
  mage->show();
  mage->state = STATES::IDLE;
  global().player_spawned.emit();
}

// The amount is a change, not a balance: 3 and then 5 raise the logged coins by 8.
void Main::_on_player_coins_changed(double amount) {
  engine::Value& coins = global().log_data["coins"];
  coins = engine::value_number(coins) + amount;
}

// The death is counted before the log is saved, so the saved log includes it.
void Main::_on_player_deaded() {
  music_player->stop();
  Global& hub = global();
  engine::Value& deaths = hub.log_data["player_deaths"];
  deaths = int(engine::value_number(deaths)) + 1;
  hub.save_persistent_log();
  hub.last_run = record_run(hub, mob_system ? mob_system->wave_index : 0);
}

// Saves the run data itself, where a death saves only the log.
void Main::_on_mob_wave_completed(int /*wave_index*/) {
  global().save_persistent_data();
}

}  // namespace game
