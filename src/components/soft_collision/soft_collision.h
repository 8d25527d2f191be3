#pragma once
// An overlap area that keeps neighbours apart softly: what it overlaps becomes a push
// away from them. After a push it switches itself off for 0.3 s shared among the
// neighbours it met, while the push fades; then the push ends and it looks again.

#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"

namespace game {

class SoftCollision : public engine::Area2D {
 public:
  static constexpr double COOLDOWN = 0.3;

  explicit SoftCollision(float radius = 6.0f);

  engine::Vec2 push_vector;

  engine::CollisionShape2D* collision_shape_2d;
  engine::Timer* cooldown_timer;

  // Called once per physics tick by its owner: the sum of unit vectors away from each
  // overlapping area (then a cooldown), or, while switched off, the fading last push.
  engine::Vec2 get_push_vector();
  // The mean direction away from the overlapping areas, normalised; zero when alone.
  engine::Vec2 get_avoidance() const;

 private:
  void _on_cooldown_timer_timeout();

  bool cooling_ = false;
  // Kept between calls so a tick allocates nothing.
  mutable std::vector<engine::Area2D*> overlaps_;
};

}  // namespace game
