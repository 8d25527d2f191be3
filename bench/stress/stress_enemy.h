#pragma once
// An enemy of the stress scene: a body that chases the player and slides along the
// walls, with a hurt box through which projectiles hit it.

#include "bench/stress/stress_stats.h"
#include "engine/core/signal.h"
#include "engine/physics/kinematic_body_2d.h"

namespace stress {

class StressEnemy : public engine::KinematicBody2D {
 public:
  StressEnemy(engine::Handle<engine::Node2D> player, StressStats& stats);

  int health = ENEMY_HEALTH;
  bool is_alive() const { return health > 0; }
  // A landed hit; at no health left the enemy reports its death and goes at the end of the frame.
  void hit(int damage);

  engine::Signal<> died;

 protected:
  void _physics_process(double delta) override;

 private:
  engine::Handle<engine::Node2D> player_;
  StressStats& stats_;
};

}  // namespace stress
