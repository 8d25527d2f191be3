/*
 * Turns overlaps reported by the shared grid into a push. A query that finds neighbours starts a
 * rest, during which later calls only fade the stored push, until the timer clears it and allows a
 * new query. Entering the tree joins the grid and leaving it ends the membership.
 */
#include "src/components/soft_collision/soft_collision.h"

#include "src/components/soft_collision/soft_collision_grid.h"

namespace game {

SoftCollision::SoftCollision(float radius) : engine::Node2D("soft_collision"), radius(radius) {
  cooldown_timer = add_child(std::make_unique<engine::Timer>("cooldown_timer", COOLDOWN, true, false));
  cooldown_timer->timeout.connect(this, &SoftCollision::_on_cooldown_timer_timeout);
}

SoftCollision::~SoftCollision() = default;

void SoftCollision::_enter_tree() {
  grid_ = &SoftCollisionGrid::of(*get_tree());
  grid_->add(*this);
}

void SoftCollision::_exit_tree() {
  if (grid_) grid_->remove(*this);
  grid_ = nullptr;
}

engine::Vec2 SoftCollision::get_push_vector() {
  if (resting_ || !grid_) {
    // Each call keeps 90% of the push, so a length of 1 becomes 0.9, then 0.81; the fade therefore
    // depends on how often this is called.
    push_vector = push_vector.lerp({}, 0.1f);
    return push_vector;
  }
  grid_->overlapping(*this, overlaps_);
  if (overlaps_.empty()) return push_vector;
  const engine::Vec2 here = grid_->position_of(*this);
  push_vector = {};
  for (const SoftCollision* other : overlaps_)
    push_vector += (here - grid_->position_of(*other)).normalized();
  resting_ = true;
  // More neighbours mean a shorter rest: three give 0.3 / 3 = 0.1 s. The list is not empty here,
  // so the division is sound.
  cooldown_timer->start(COOLDOWN / double(overlaps_.size()));
  return push_vector;
}

engine::Vec2 SoftCollision::get_avoidance() const {
  if (!grid_) return {};
  grid_->overlapping(*this, overlaps_);
  if (overlaps_.empty()) return {};
  const engine::Vec2 here = grid_->position_of(*this);
  engine::Vec2 sum;
  for (const SoftCollision* other : overlaps_) sum += (here - grid_->position_of(*other)).normalized();
  return (sum / float(overlaps_.size())).normalized();
}

void SoftCollision::_on_cooldown_timer_timeout() {
  push_vector = {};
  resting_ = false;
}

}  // namespace game
