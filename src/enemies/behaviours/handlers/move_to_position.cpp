/*
 * Heads straight for a fixed point, taking the direction anew on each frame, so a host that was
 * pushed aside corrects its course. It leaves the host's state alone and does not wait for
 * spawning to end.
 */
#include "src/enemies/behaviours/handlers/move_to_position.h"

#include "engine/core/property_field.h"
#include "src/enemies/behaviours/constants.h"
#include "src/enemies/behaviours/container/behaviour_container.h"

namespace game {

const engine::PropertyTable& MoveToPositionBehaviour::class_properties() {
  static const engine::PropertyTable table{&Behaviour::class_properties(),
                                           {engine::field("position", &MoveToPositionBehaviour::position)}};
  return table;
}

void MoveToPositionBehaviour::on_start() {
  group = BehaviourConstants::GROUP_MOVE;
}

void MoveToPositionBehaviour::on_frame(double /*delta*/) {
  BehaviourHost* host_body = body();
  if (is_disabled() || position == engine::Vec2{}) return;
  const engine::Vec2 offset = position - host_body->host_node().get_global_position();
  // An offset of (3, 3), about 4.2 long, counts as arrived; (3, 4), exactly 5 long, still walks.
  if (offset.length() < 5.0f) {
    host_body->velocity = {};
    // The container keeps this object alive to the end of its pass, so the signal still goes out.
    holder().remove(id);
    moved.emit();
    return;
  }
  host_body->direction = offset.normalized();
  host_body->velocity = host_body->direction * float(host_body->get_move_speed());
}

}  // namespace game
