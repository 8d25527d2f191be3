#pragma once
// A projectile of the stress scene: an area that flies straight, hits the first live
// enemy whose hurt box it enters and frees itself, or frees itself after its life.

#include "bench/stress/stress_stats.h"
#include "engine/physics/area_2d.h"

namespace stress {

class StressProjectile : public engine::Area2D {
 public:
  explicit StressProjectile(engine::Vec2 velocity);

 protected:
  void _physics_process(double delta) override;

 private:
  void _on_area_entered(engine::Area2D* area);

  engine::Vec2 velocity_;
  int ticks_left_ = PROJECTILE_LIFE_TICKS;
};

}  // namespace stress
