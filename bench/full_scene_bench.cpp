// The heaviest run the rules allow, through the real game scene: 200 living enemies of
// the five basic kinds, two line formations, a circle group of 40, a centipede grown to
// 300 segments, the five projectile spells at their top level and drops on the floor.
// `full_scene/simulate` times one frame of the game (per-frame updates and one physics
// tick), `full_scene/draw` the drawing of that scene in the headless renderer. Goals:
// under 1 ms and under 4 ms on one core. `full_scene/scaled/N` has N enemies without the
// cap, spread over a map grown with N (the same crowd per area), for the cost per enemy,
// which should stay flat from 200 to 5,000.
//
// Everything that fights is made unkillable, so the crowd stays as it is while timed.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/texture_store.h"
#include "engine/render/tile_map.h"
#include "src/components/stats/stats.h"
#include "src/core/database.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/enemies/bosses/centipede_boss/centipede_boss.h"
#include "src/main/main.h"
#include "src/maps/game_map.h"
#include "src/player/player.h"
#include "src/systems/mob/mob_system.h"

namespace {

constexpr double UNKILLABLE = 1e12;
constexpr const char* SPELLS[] = {"light_ball", "fire_ball", "ice_ball", "cold_bolt", "spiral_ball"};
constexpr const char* KINDS[] = {"skeleton", "bat", "jelly", "eye", "ghost"};

engine::Value unkillable(engine::Value entry) {
  entry["stats"] = {{"max_health", UNKILLABLE}};
  return entry;
}

class FullScene {
 public:
  // `scaled`: `enemies` spread over a map grown to keep the crowd per area, and nothing else.
  FullScene(int enemies, bool scaled)
      : dir_(std::filesystem::temp_directory_path() / ("full_scene_bench_" + std::to_string(::getpid()))) {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    std::filesystem::create_directories(dir_);
    input_.attach(tree_);
    game::ServicesOptions options;
    options.user_dir = dir_;
    options.seed = 7;
    services_ = std::make_unique<game::Services>(tree_, options);
    game::Global& hub = game::global();
    hub.session.difficulty = game::DIFFICULTIES::NORMAL;
    hub.reset_current_slot();
    main_ = static_cast<game::Main*>(tree_.set_current_scene(engine::instantiate_scene(game::Main::SCENE)));
    step(100);  // the run has started and the mage has appeared
    main_->mob_system->waves_spawn_timer->stop();
    if (scaled) grow_map(std::sqrt(double(enemies) / 200.0));

    game::Player& mage = *main_->player.get();
    mage.stats->set_raw_value("max_health", UNKILLABLE);
    mage.stats->_apply_modifiers();
    mage.stats->set_current_health(UNKILLABLE);

    game::MobSystem& mobs = *main_->mob_system;
    std::vector<engine::Value> batches;
    for (int i = 0; i < enemies; ++i) {
      batches.push_back(unkillable({{"id", KINDS[i % 5]}, {"size", 1}, {"level", 1}}));
    }
    mobs.spawn(batches,
               scaled ? game::MobSystem::SPAWN_MODES::MAP_BOUNDS : game::MobSystem::SPAWN_MODES::CIRCLE);
    if (!scaled) {
      for (const char* spell : SPELLS) {
        mage.add_spell(spell);
        const engine::Value* record = game::database().get(std::string("spell_") + spell);
        mage.upgrade_spell(spell, 1 + int(record->value("upgrades", engine::Value::array()).size()));
      }
      mobs.spawn(
          {unkillable({{"id", "mob"}, {"size", 1}, {"spawn_id", "bat"}, {"spawn_type", "column_left"}}),
           unkillable({{"id", "mob"}, {"size", 1}, {"spawn_id", "skeleton"}, {"spawn_type", "row_top"}}),
           unkillable({{"id", "mob"},
                       {"size", 1},
                       {"spawn_id", "ghost"},
                       {"spawn_type", "circle"},
                       {"spawn_size", 40}}),
           unkillable({{"id", "centipede_boss"}, {"size", 1}, {"level", 1}})},
          game::MobSystem::SPAWN_MODES::CIRCLE);
      add_drops(60);
    }
    step(2);
    if (!scaled) grow_centipede(300);
    step(30);
  }

  ~FullScene() {
    if (engine::Node* scene = tree_.get_current_scene()) tree_.get_root()->remove_child(scene);
    services_.reset();
    std::filesystem::remove_all(dir_);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) tree_.step(engine::SceneTree::PHYSICS_DELTA);
  }
  engine::SceneTree& tree() { return tree_; }
  int enemies() const { return int(tree_.get_nodes_in_group("enemies").size()); }

 private:
  void grow_map(double factor) {
    game::Global& hub = game::global();
    main_->map_container->remove_child(main_->map);
    auto map = std::make_unique<game::GameMap>(
        "map_scaled", game::MapLayout{.tileset = "assets/tiles/map_1.json",
                                      .width = int(std::lround(64 * factor)),
                                      .height = int(std::lround(40 * factor)),
                                      .seed = 11,
                                      .obstacle_clusters = int(22 * factor * factor)});
    main_->map = main_->map_container->add_child(std::move(map));
    hub.calculate_bounds(*main_->map->tile_bounds());
    main_->player.get()->set_global_position(main_->map->get_center());
  }

  void grow_centipede(int segments) {
    for (engine::Node* enemy : tree_.get_nodes_in_group("enemies")) {
      if (auto* boss = dynamic_cast<game::CentipedeBoss*>(enemy)) {
        while (int(boss->body_parts.size()) < segments) boss->_on_increase_body_timer_timeout();
      }
    }
  }

  void add_drops(int count) {
    game::Global& hub = game::global();
    engine::Random random(3);
    const engine::Rect2& bounds = hub.map_bounds;
    const char* kinds[] = {"coin", "coin", "coin", "chest", "consumable_potion_of_focus"};
    const char* pictures[] = {"assets/sprites/drops/coin.json", "assets/sprites/drops/coin.json",
                              "assets/sprites/drops/coin.json", "assets/sprites/drops/chest.json",
                              "assets/icons/consumables/potion_of_focus.png"};
    for (int i = 0; i < count; ++i) {
      // Out of the mage's pick area, so they stay on the floor.
      const engine::Vec2 at{float(random.randf_range(bounds.position.x + 20, bounds.end().x - 20)),
                            float(random.randf_range(bounds.position.y + 20, bounds.position.y + 200))};
      hub.add_drop(hub.create_drop({{"id", kinds[i % 5]}, {"texture", pictures[i % 5]}, {"position", at}}));
    }
  }

  std::filesystem::path dir_;
  engine::SceneTree tree_;
  engine::Input input_;
  std::unique_ptr<game::Services> services_;
  game::Main* main_;
};

void BM_FullSceneSimulate(benchmark::State& state) {
  FullScene scene(200, false);
  for (auto _ : state) scene.step();
  state.counters["bodies"] = scene.enemies();
}
BENCHMARK(BM_FullSceneSimulate)->Name("full_scene/simulate")->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_FullSceneDraw(benchmark::State& state) {
  FullScene scene(200, false);
  std::unique_ptr<engine::HeadlessRenderer> renderer = engine::HeadlessRenderer::create();
  engine::CanvasRenderer drawer;
  for (auto _ : state) {
    renderer->begin_frame();
    drawer.draw(scene.tree(), *renderer);
  }
}
BENCHMARK(BM_FullSceneDraw)->Name("full_scene/draw")->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_FullSceneScaled(benchmark::State& state) {
  const int enemies = int(state.range(0));
  FullScene scene(enemies, true);
  for (auto _ : state) scene.step();
  state.counters["enemies"] = scene.enemies();
  state.counters["per_enemy"] = benchmark::Counter(
      double(enemies), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FullSceneScaled)
    ->Name("full_scene/scaled")
    ->Arg(200)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);

}  // namespace
