/*
 * Bends the host's existing velocity toward a target instead of replacing it, so the velocity
 * itself is the memory carried from frame to frame.
 */
#include "src/enemies/behaviours/handlers/chase_steer.h"

#include "src/enemies/behaviours/constants.h"

namespace game {

void ChaseSteerBehaviour::on_start() {
  group = BehaviourConstants::GROUP_MOVE;
}

bool ChaseSteerBehaviour::set_target(const engine::Handle<engine::Node>& value) {
  target = value;
  return true;
}

void ChaseSteerBehaviour::on_frame(double /*delta*/) {
  BehaviourHost* host_body = body();
  engine::Node* goal = target.get();
  // The target may have been freed.
  if (is_disabled() || !goal) return;
  const float speed = float(host_body->get_move_speed());
  const engine::Vec2 toward =
      (position_of(*goal) - host_body->host_node().get_global_position()).normalized();
  // A standing host has no course to bend and starts at full speed.
  if (host_body->velocity == engine::Vec2{}) {
    host_body->velocity = toward * speed;
  } else {
    // At speed 100, a host moving at (100, 0) with its target straight behind slows to (99, 0) in
    // one frame.
    host_body->velocity = (host_body->velocity + toward * speed * 0.01f).limit_length(speed);
  }
}

}  // namespace game
