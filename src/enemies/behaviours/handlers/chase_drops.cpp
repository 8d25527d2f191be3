/*
 * Steers the host with two rhythms: a timer decides now and then where to go, while pursuit,
 * pick-up and the final velocity are worked out on each active frame. The two halves meet in
 * `drop_target` and the host's direction, which keeps its value between decisions. State and
 * velocity are derived from that direction last, and the next decision reads the state back to
 * tell a standing host from a walking one.
 */
#include "src/enemies/behaviours/handlers/chase_drops.h"

#include <cmath>
#include <numbers>

#include "engine/core/property_field.h"
#include "engine/core/random.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/enemies/behaviours/constants.h"

namespace game {

const engine::PropertyTable& ChaseDropsBehaviour::class_properties() {
  static const engine::PropertyTable table{
      &Behaviour::class_properties(),
      {engine::field("find_diretion_cooldown", &ChaseDropsBehaviour::find_diretion_cooldown),
       engine::field("find_diretion_timer", &ChaseDropsBehaviour::find_diretion_timer)}};
  return table;
}

void ChaseDropsBehaviour::on_start() {
  group = BehaviourConstants::GROUP_MOVE;
}

engine::Node* ChaseDropsBehaviour::live_target() const {
  engine::Node* drop = drop_target.get();
  return drop && !drop->is_queued_for_deletion() ? drop : nullptr;
}

engine::Node* ChaseDropsBehaviour::closest_drop(engine::Vec2 from) {
  engine::Node* drops = global().drop_container.get();
  if (!drops) return nullptr;
  engine::Node* best = nullptr;
  // Also the limit of the search: a drop 9999 pixels away or farther is not chosen, and null comes
  // back if there is no nearer one.
  float best_distance = 9999.0f;
  for (const auto& child : drops->get_children()) {
    if (child->is_queued_for_deletion() || !child->is_node2d()) continue;
    const float distance = (position_of(*child) - from).length();
    if (distance < best_distance) {
      best_distance = distance;
      best = child.get();
    }
  }
  return best;
}

void ChaseDropsBehaviour::on_frame(double delta) {
  BehaviourHost* host_body = body();
  if (is_disabled() || host_body->state == STATES::SPAWNING) return;
  const engine::Vec2 here = host_body->host_node().get_global_position();

  find_diretion_timer += delta;
  // With frames of 0.5 s the timer reads 0.5, 1.0, 1.5 and the third frame decides, as 1.5 > 1.2;
  // the surplus 0.3 is dropped, not carried over.
  if (find_diretion_timer > find_diretion_cooldown) {
    find_diretion_timer = 0.0;
    if (host_body->state == STATES::IDLE) {
      if (!live_target()) drop_target = closest_drop(here);
      // Asked again because the search above may have found nothing.
      if (!live_target()) {
        const double degrees = double(engine::rng().randi_range(0, 359));
        host_body->direction = engine::Vec2::from_angle(float(degrees * std::numbers::pi / 180.0));
      }
    } else if (!live_target()) {
      drop_target.reset();
      host_body->direction = {};
    }
  }

  if (engine::Node* drop = live_target()) {
    const engine::Vec2 offset = position_of(*drop) - here;
    if (offset.length() < 10.0f) {
      host_body->pick(*drop);
      drop->queue_free();
      drop_target.reset();
      host_body->direction = {};
    } else {
      host_body->direction = offset.normalized();
    }
  }

  if (host_body->direction != engine::Vec2{}) {
    host_body->state = STATES::WALK;
    host_body->velocity = host_body->direction * float(host_body->get_move_speed());
  } else {
    host_body->state = STATES::IDLE;
    host_body->velocity = {};
  }
}

}  // namespace game
