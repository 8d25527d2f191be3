#pragma once
// The player of the stress scene: circles the centre of the world and keeps a number
// of projectiles in flight, launching a new one in a random direction for each that
// goes.

#include "engine/core/node2d.h"
#include "engine/core/random.h"

namespace stress {

class StressPlayer : public engine::Node2D {
 public:
  StressPlayer(engine::Node* projectile_container, int projectiles, uint64_t seed);
  int live_projectiles() const { return alive_; }

 protected:
  void _physics_process(double delta) override;

 private:
  void launch();

  engine::Handle<engine::Node> container_;
  int wanted_;
  int alive_ = 0;
  float angle_ = 0.0f;
  engine::Random random_;
};

}  // namespace stress
