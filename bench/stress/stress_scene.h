#pragma once
// The stress scene built from the engine's ordinary nodes: a walled 2000 × 2000 world,
// N enemies chasing the player, and the player's projectiles. A killed enemy is
// replaced by a new one at a random place on the next tick.

#include "bench/stress/stress_player.h"
#include "bench/stress/stress_stats.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"

namespace stress {

class StressScene : public engine::Node2D {
 public:
  StressScene(int enemies, uint64_t seed);

  const StressStats& stats() const { return stats_; }
  int live_enemies() const;
  int live_projectiles() const;

 protected:
  void _ready() override;

 private:
  void add_walls();
  void spawn_enemy(bool deferred);
  engine::Vec2 random_place();

  int enemy_count_;
  uint64_t seed_;
  engine::Random random_;
  StressStats stats_;
  engine::Node* entities_ = nullptr;
  StressPlayer* player_ = nullptr;
};

}  // namespace stress
