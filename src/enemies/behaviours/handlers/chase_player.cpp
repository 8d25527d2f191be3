/*
 * Recomputes the heading from the two positions on each frame, so the host follows a moving player
 * without any memory of its path. Direction, state and velocity are set together and agree.
 */
#include "src/enemies/behaviours/handlers/chase_player.h"

#include "src/enemies/behaviours/constants.h"

namespace game {

void ChasePlayerBehaviour::on_start() {
  group = BehaviourConstants::GROUP_MOVE;
}

void ChasePlayerBehaviour::on_frame(double /*delta*/) {
  BehaviourHost* host_body = body();
  if (is_disabled() || host_body->state == STATES::SPAWNING) return;
  engine::Node2D* player = live_player();
  if (!player) {
    host_body->state = STATES::IDLE;
    host_body->velocity = {};
    return;
  }
  const engine::Vec2 offset = player->get_global_position() - host_body->host_node().get_global_position();
  // An offset of (3, 4) has length 5 and gives zero, so the host stands; (6, 8) has length 10 and
  // gives (0.6, 0.8).
  const engine::Vec2 direction = offset.length() > 5.0f ? offset.normalized() : engine::Vec2{};
  host_body->direction = direction;
  host_body->state = direction == engine::Vec2{} ? STATES::IDLE : STATES::WALK;
  host_body->velocity = direction * float(host_body->get_move_speed());
}

}  // namespace game
