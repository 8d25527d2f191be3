/*
 * Mirrors another host's motion instead of working out its own: the copied velocity already
 * contains the leader's speed, so this host's move speed plays no part.
 */
#include "src/enemies/behaviours/handlers/shadow_chase_target.h"

#include "src/enemies/behaviours/constants.h"

namespace game {

void ChaseTargetDirectionBehaviour::on_start() {
  group = BehaviourConstants::GROUP_MOVE;
}

bool ChaseTargetDirectionBehaviour::set_target(const engine::Handle<engine::Node>& value) {
  target = value;
  return true;
}

void ChaseTargetDirectionBehaviour::on_frame(double /*delta*/) {
  BehaviourHost* host_body = body();
  if (is_disabled() || host_body->state == STATES::SPAWNING) return;
  // Null both when the target is gone and when it is a node of another kind.
  auto* leader = dynamic_cast<BehaviourHost*>(target.get());
  if (!leader) {
    // The velocity is left as it was.
    host_body->state = STATES::IDLE;
    return;
  }
  host_body->direction = leader->direction;
  host_body->state = leader->direction == engine::Vec2{} ? STATES::IDLE : STATES::WALK;
  host_body->velocity = leader->velocity;
}

}  // namespace game
