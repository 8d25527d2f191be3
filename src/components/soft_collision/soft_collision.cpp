#include "src/components/soft_collision/soft_collision.h"

#include "src/core/global.h"
#include "src/core/services.h"

namespace game {

SoftCollision::SoftCollision(float radius) : engine::Area2D("soft_collision") {
  collision_layer = 1u << global().get_layer("soft_body");
  collision_mask = collision_layer;
  collision_shape_2d = add_child(engine::CollisionShape2D::circle(radius));
  cooldown_timer = add_child(std::make_unique<engine::Timer>("cooldown_timer", COOLDOWN, true, false));
  cooldown_timer->timeout.connect(this, &SoftCollision::_on_cooldown_timer_timeout);
}

engine::Vec2 SoftCollision::get_push_vector() {
  // The switch-off shows in the shape only from the end of the frame.
  if (cooling_ || collision_shape_2d->is_disabled()) {
    push_vector = push_vector.lerp({}, 0.1f);
    return push_vector;
  }
  get_overlapping_areas(overlaps_);
  if (overlaps_.empty()) return push_vector;
  const engine::Vec2 here = get_global_position();
  push_vector = {};
  for (const engine::Area2D* other : overlaps_)
    push_vector += (here - other->get_global_position()).normalized();
  collision_shape_2d->set_disabled(true);
  cooling_ = true;
  cooldown_timer->start(COOLDOWN / double(overlaps_.size()));
  return push_vector;
}

engine::Vec2 SoftCollision::get_avoidance() const {
  get_overlapping_areas(overlaps_);
  if (overlaps_.empty()) return {};
  const engine::Vec2 here = get_global_position();
  engine::Vec2 sum;
  for (const engine::Area2D* other : overlaps_) sum += (here - other->get_global_position()).normalized();
  return (sum / float(overlaps_.size())).normalized();
}

void SoftCollision::_on_cooldown_timer_timeout() {
  push_vector = {};
  cooling_ = false;
  collision_shape_2d->set_disabled(false);
}

}  // namespace game
