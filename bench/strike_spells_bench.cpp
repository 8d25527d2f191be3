// The four strike and area spells at their top level in the strike arena, among 200
// standing targets packed into one screen (the densest chains and bursts).
// `strike_spells/simulate` times one frame of it (per-frame updates and one physics
// tick); `strike_spells/chaos` the same with every cooldown and every shot spacing held
// at 0, so each caster shoots every frame and the arena fills with a hundred or more
// arcs, bolts, crystals, mines and explosions (denser than absolute chaos, which only
// drops the cooldowns); `strike_spells/without_spells` the same crowd with no spell, so
// the difference is what the spells cost. `spell_nodes` counts them, on average. Goal:
// the spells well under 1 ms a frame on one core.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/render/texture_store.h"
#include "src/core/services.h"
#include "src/player/base_caster.h"
#include "src/player/player.h"
#include "src/player/test_scene/test_arena.h"
#include "src/player/test_scene/training_target.h"
#include "src/spells/strike_common/strike_test_scene.h"

namespace {

constexpr int TARGETS = 200;
constexpr const char* SPELLS[] = {"arc_lightning", "lightning_bolt", "crystal_rain", "proximity_mines"};

enum class Spells { NONE, TOP_LEVEL, NO_COOLDOWN };

class StrikeArena {
 public:
  explicit StrikeArena(Spells spells)
      : dir_(std::filesystem::temp_directory_path() / ("strike_bench_" + std::to_string(::getpid()))) {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    std::filesystem::create_directories(dir_);
    game::ServicesOptions options;
    options.user_dir = dir_;
    options.seed = 5;
    services_ = std::make_unique<game::Services>(tree_, options);
    scene_ = static_cast<game::StrikeTestScene*>(
        tree_.set_current_scene(engine::instantiate_scene(game::StrikeTestScene::SCENE)));
    scene_->freeze_when_all_out = false;
    engine::Random random(9);
    const float cell = game::test_arena::CELL;
    for (int i = 0; i < TARGETS; ++i) {
      auto* target = scene_->entity_container->add_child(
          std::make_unique<game::TrainingTarget>("assets/sprites/enemies/skeleton.json"));
      target->position = {float(random.randf_range(2 * cell, (game::test_arena::WIDTH - 2) * cell)),
                          float(random.randf_range(2 * cell, (game::test_arena::HEIGHT - 2) * cell))};
    }
    step(1);
    for (const char* spell : SPELLS) {
      if (spells == Spells::NONE) scene_->player->remove_spell(spell);
      if (spells == Spells::NO_COOLDOWN) casters_.push_back(scene_->player->get_spell(spell));
    }
    // Every spell through a few volleys, so nodes of each kind are out.
    step(600);
  }

  ~StrikeArena() {
    if (engine::Node* scene = tree_.get_current_scene()) tree_.get_root()->remove_child(scene);
    services_.reset();
    std::filesystem::remove_all(dir_);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Held every frame: a change of the mage's stats would put them back.
      for (const engine::Handle<game::BaseCaster>& held : casters_) {
        if (game::BaseCaster* caster = held.get()) {
          caster->cooldown = 0.0;
          caster->attack_speed_time = 0.0;
        }
      }
      tree_.step(engine::SceneTree::PHYSICS_DELTA);
    }
  }
  // Arcs, bolts, crystals, mines, explosions: what the entity container holds beyond
  // the crowd, the arena's own targets and the mage.
  int spell_nodes() const { return int(scene_->entity_container->get_child_count()) - TARGETS - 9; }

 private:
  std::filesystem::path dir_;
  engine::SceneTree tree_;
  std::unique_ptr<game::Services> services_;
  game::StrikeTestScene* scene_;
  std::vector<engine::Handle<game::BaseCaster>> casters_;  // the ones held at no cooldown
};

void BM_StrikeSpells(benchmark::State& state, Spells spells) {
  StrikeArena arena(spells);
  double out = 0.0;
  for (auto _ : state) {
    arena.step();
    out += arena.spell_nodes();
  }
  state.counters["spell_nodes"] = benchmark::Counter(out, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_StrikeSpells, simulate, Spells::TOP_LEVEL)
    ->Name("strike_spells/simulate")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_StrikeSpells, chaos, Spells::NO_COOLDOWN)
    ->Name("strike_spells/chaos")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_StrikeSpells, without, Spells::NONE)
    ->Name("strike_spells/without_spells")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
