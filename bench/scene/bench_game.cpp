/*
 * Builds a playable game scene without a window and fills it with a fixed crowd for the benchmarks
 * to step and draw. The constructor does all the staging in a strict order: services, main scene,
 * opening frames, map, mage, crowd, spells, extras, then some settling frames. After that, callers
 * only step the tree and read from it. The helpers work on the live scene through main_ and the
 * global hub, so they can run only once the scene exists.
 */
#include "bench/scene/bench_game.h"

#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/render/texture_store.h"
#include "engine/render/tile_map.h"
#include "src/components/drop/drop.h"
#include "src/components/stats/stats.h"
#include "src/core/database.h"
#include "src/core/global.h"
#include "src/enemies/bosses/centipede_boss/centipede_boss.h"
#include "src/main/main.h"
#include "src/maps/game_map.h"
#include "src/player/player.h"
#include "src/systems/mob/mob_system.h"

namespace bench_scene {
namespace {

constexpr double UNKILLABLE = 1e12;
constexpr const char* SPELLS[] = {"light_ball", "fire_ball", "ice_ball", "cold_bolt", "spiral_ball"};
constexpr const char* KINDS[] = {"skeleton", "bat", "jelly", "eye", "ghost"};

// Works on its own copy and replaces any "stats" the entry already had.
engine::Value unkillable(engine::Value entry) {
  entry["stats"] = {{"max_health", UNKILLABLE}};
  return entry;
}

}  // namespace

BenchGame::BenchGame(const BenchGameOptions& options)
    : dir_(std::filesystem::temp_directory_path() / ("bench_game_" + std::to_string(::getpid()))) {
  engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
  std::filesystem::create_directories(dir_);
  input_.attach(tree_);
  game::ServicesOptions services;
  services.user_dir = dir_;
  services.seed = options.seed;
  services_ = std::make_unique<game::Services>(tree_, services);
  game::Global& hub = game::global();
  hub.session.difficulty = game::DIFFICULTIES::NORMAL;
  hub.reset_current_slot();
  main_ = static_cast<game::Main*>(tree_.set_current_scene(engine::instantiate_scene(game::Main::SCENE)));
  step(100);  // the run has started and the mage has appeared
  // From here on no wave timer adds enemies, so the crowd is what the options ask for.
  main_->mob_system->waves_spawn_timer->stop();
  // Comes before the spawn, which in spread mode places enemies by the map's bounds. The side
  // grows with the square root of the crowd: 5000 enemies give sqrt(25) = 5, so 25 times the area.
  // Fewer than 200 shrink the map.
  if (options.spread) grow_map(std::sqrt(double(options.enemies) / 200.0));

  game::Player& mage = *main_->player.get();
  // The maximum is raised and applied first, so the current health set after it doesn't stand
  // above it.
  mage.stats->set_raw_value("max_health", UNKILLABLE);
  mage.stats->_apply_modifiers();
  mage.stats->set_current_health(UNKILLABLE);

  std::vector<engine::Value> batches;
  for (int i = 0; i < options.enemies; ++i) {
    // The kinds take turns, so 200 enemies are 40 of each.
    batches.push_back(unkillable({{"id", KINDS[i % 5]}, {"size", 1}, {"level", 1}}));
  }
  main_->mob_system->spawn(batches, options.spread ? game::MobSystem::SPAWN_MODES::MAP_BOUNDS
                                                   : game::MobSystem::SPAWN_MODES::CIRCLE);
  if (options.spells) {
    for (const char* spell : SPELLS) {
      mage.add_spell(spell);
      const engine::Value* record = game::database().get(std::string("spell_") + spell);
      // The top level is one more than the number of upgrades: four upgrades make level 5, and a
      // record without the list stays at level 1.
      mage.upgrade_spell(spell, 1 + int(record->value("upgrades", engine::Value::array()).size()));
    }
  }
  if (options.extras) add_extras();
  // The centipede is looked up in the "enemies" group, so the spawned boss gets two frames in the
  // tree before it is grown.
  step(2);
  if (options.extras) grow_centipede(300);
  step(30);
}

// The scene leaves the tree while the services still exist, so whatever it does on the way out can
// still reach them. The directory goes last, after the services that were given it.
BenchGame::~BenchGame() {
  if (engine::Node* scene = tree_.get_current_scene()) tree_.get_root()->remove_child(scene);
  services_.reset();
  std::filesystem::remove_all(dir_);
}

void BenchGame::step(int frames) {
  // Each frame advances the game by the same fixed delta, however long it takes to compute.
  for (int i = 0; i < frames; ++i) tree_.step(engine::SceneTree::PHYSICS_DELTA);
}

int BenchGame::enemies() const {
  // Counts the group as it is now, not the number asked for, so a boss or formation member that
  // has joined it is included.
  return int(tree_.get_nodes_in_group("enemies").size());
}

void BenchGame::add_extras() {
  main_->mob_system->spawn(
      {unkillable({{"id", "mob"}, {"size", 1}, {"spawn_id", "bat"}, {"spawn_type", "column_left"}}),
       unkillable({{"id", "mob"}, {"size", 1}, {"spawn_id", "skeleton"}, {"spawn_type", "row_top"}}),
       unkillable(
           {{"id", "mob"}, {"size", 1}, {"spawn_id", "ghost"}, {"spawn_type", "circle"}, {"spawn_size", 40}}),
       unkillable({{"id", "centipede_boss"}, {"size", 1}, {"level", 1}})},
      game::MobSystem::SPAWN_MODES::CIRCLE);
  add_drops(60);
}

// Swaps the map under a running game, so what depended on the old one is renewed here: main_->map,
// the hub's bounds and the mage's position. Width and height grow with the factor and obstacle
// clusters with its square, which keeps their density: factor 5 gives 320 by 200 tiles and 550
// clusters.
void BenchGame::grow_map(double factor) {
  game::Global& hub = game::global();
  main_->map_container->remove_child(main_->map);
  auto map = std::make_unique<game::GameMap>("map_scaled",
                                             game::MapLayout{.tileset = "assets/tiles/map_1.json",
                                                             .width = int(std::lround(64 * factor)),
                                                             .height = int(std::lround(40 * factor)),
                                                             .seed = 11,
                                                             .obstacle_clusters = int(22 * factor * factor)});
  main_->map = main_->map_container->add_child(std::move(map));
  hub.calculate_bounds(*main_->map->tile_bounds());
  main_->player.get()->set_global_position(main_->map->get_center());
}

// Calls the boss's growth handler directly instead of waiting for its timer. The loop ends only
// because each call lengthens body_parts; a boss already long enough is left alone.
void BenchGame::grow_centipede(int segments) {
  for (engine::Node* enemy : tree_.get_nodes_in_group("enemies")) {
    if (auto* boss = dynamic_cast<game::CentipedeBoss*>(enemy)) {
      while (int(boss->body_parts.size()) < segments) boss->_on_increase_body_timer_timeout();
    }
  }
}

void BenchGame::add_drops(int count) {
  game::Global& hub = game::global();
  // A fixed seed of its own puts the drops in the same places for the same bounds, whatever the
  // game's seed.
  engine::Random random(3);
  const engine::Rect2& bounds = hub.map_bounds;
  // Both arrays are read with the same index, so they must stay in step. Sixty drops make 36
  // coins, 12 chests and 12 potions.
  const char* kinds[] = {"coin", "coin", "coin", "chest", "consumable_potion_of_focus"};
  const char* pictures[] = {"assets/sprites/drops/coin.json", "assets/sprites/drops/coin.json",
                            "assets/sprites/drops/coin.json", "assets/sprites/drops/chest.json",
                            "assets/icons/consumables/potion_of_focus.png"};
  for (int i = 0; i < count; ++i) {
    // Out of the mage's pick area, so they stay on the floor.
    const engine::Vec2 at{float(random.randf_range(bounds.position.x + 20, bounds.end().x - 20)),
                          float(random.randf_range(bounds.position.y + 20, bounds.position.y + 200))};
    hub.add_drop(game::Drop::make(kinds[i % 5], pictures[i % 5], at));
  }
}

}  // namespace bench_scene
