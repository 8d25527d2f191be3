/*
 * Moves the player along its orbit and tops up the projectiles each physics tick. The two halves
 * meet in alive_: launch raises it, and a projectile's tree_exiting signal lowers it again.
 */
#include "bench/stress/stress_player.h"

#include <cmath>
#include <numbers>

#include "bench/stress/stress_projectile.h"

namespace stress {

StressPlayer::StressPlayer(engine::Node* projectile_container, int projectiles, uint64_t seed)
    : engine::Node2D("player"), container_(projectile_container), wanted_(projectiles), random_(seed) {
  position = engine::Vec2{WORLD_SIZE / 2 + PLAYER_ORBIT, WORLD_SIZE / 2};
}

void StressPlayer::_physics_process(double delta) {
  angle_ += float(delta) * PLAYER_SPEED / PLAYER_ORBIT;
  position = engine::Vec2{WORLD_SIZE / 2, WORLD_SIZE / 2} + engine::Vec2::from_angle(angle_) * PLAYER_ORBIT;
  while (alive_ < wanted_) launch();
}

void StressPlayer::launch() {
  engine::Node* container = container_.get();
  if (!container) return;
  const float angle = float(random_.randf_range(0.0, 2.0 * std::numbers::pi));
  auto projectile = std::make_unique<StressProjectile>(engine::Vec2::from_angle(angle) * PROJECTILE_SPEED);
  projectile->position = position;
  projectile->tree_exiting.connect(this, [this] { --alive_; });
  container->add_child_deferred(std::move(projectile));
  // Counted now, not when the deferred add takes place, because the loop in _physics_process runs
  // until this count reaches wanted_.
  ++alive_;
}

}  // namespace stress
