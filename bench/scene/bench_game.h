#pragma once
// The real game scene set up for a benchmark: a run started at normal difficulty with
// the waves stopped and the mage unkillable, then the crowd the benchmark asks for.
// Everything that fights is unkillable, so the crowd stays as it is while timed.

#include <filesystem>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "src/core/services.h"

namespace game {
class Main;
}

namespace bench_scene {

struct BenchGameOptions {
  int enemies = 200;
  // The map grown with the crowd (the same crowd per area as 200 on the game's map)
  // and the crowd spread over all of it; otherwise the game's map and its spawn ring.
  bool spread = false;
  // The five projectile spells at their top level.
  bool spells = false;
  // Two line formations, a circle group of 40, a centipede of 300 segments, drops.
  bool extras = false;
  uint64_t seed = 7;
};

class BenchGame {
 public:
  explicit BenchGame(const BenchGameOptions& options);
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  void step(int frames = 1);
  engine::SceneTree& tree() { return tree_; }
  int enemies() const;

 private:
  void grow_map(double factor);
  void grow_centipede(int segments);
  void add_drops(int count);
  void add_extras();

  std::filesystem::path dir_;
  engine::SceneTree tree_;
  engine::Input input_;
  std::unique_ptr<game::Services> services_;
  game::Main* main_;
};

}  // namespace bench_scene
