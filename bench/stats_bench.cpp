// Stats recomputation: the heaviest frame asks every combatant on screen to rebuild
// its derived values (200 enemies, each holding a few items and debuffs).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/scene_tree.h"
#include "src/classes/item_data.h"
#include "src/components/stats/stats.h"

namespace {

// Times how long 200 Stats nodes take to rebuild their derived values. Setup, outside the timed
// loop, puts the nodes into a scene tree and gives each its raw values, per-point rates and five
// modifiers. An iteration then calls _apply_modifiers on every node, so the reported time is for
// all 200 together.
void BM_StatsRecomputation200(benchmark::State& state) {
  engine::SceneTree tree;
  std::vector<game::Stats*> all;
  for (int i = 0; i < 200; ++i) {
    auto* stats = tree.get_root()->add_child(std::make_unique<game::Stats>());
    for (const char* name : {"strength", "vitality", "agility", "intelligence", "dexterity", "luck"}) {
      stats->set_raw_value(name, 5);
    }
    stats->max_health_per_str = 2;
    stats->max_health_per_vit = 3;
    stats->attack_speed_per_agi = 1;
    stats->flee_per_luck = 2;
    for (int m = 0; m < 5; ++m) {
      // Ids m0 to m4 keep the five apart, and the values mix plain numbers with percent strings.
      stats->add_modifier(engine::Value{{"id", "m" + std::to_string(m)},
                                        {"max_health", 10},
                                        {"move_speed", "-5%"},
                                        {"armor", m},
                                        {"attack_speed", "10%"}});
    }
    all.push_back(stats);
  }
  for (auto _ : state) {
    for (game::Stats* stats : all) stats->_apply_modifiers();
    // Using one result keeps the compiler from dropping the work.
    benchmark::DoNotOptimize(all.front()->value(game::StatKey::max_health));
  }
}
BENCHMARK(BM_StatsRecomputation200);

}  // namespace
