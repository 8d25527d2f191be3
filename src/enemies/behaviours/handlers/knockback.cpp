#include "src/enemies/behaviours/handlers/knockback.h"

#include "engine/core/property_field.h"
#include "src/components/stats/stats.h"
#include "src/enemies/behaviours/constants.h"
#include "src/enemies/behaviours/container/behaviour_container.h"

namespace game {

const engine::PropertyTable& KnockbackBehaviour::class_properties() {
  static const engine::PropertyTable table{
      &Behaviour::class_properties(),
      {engine::field("knockback_force", &KnockbackBehaviour::knockback_force),
       engine::field("knockback_direction", &KnockbackBehaviour::knockback_direction)}};
  return table;
}

void KnockbackBehaviour::on_start() {
  group = BehaviourConstants::GROUP_DEBUFF;
  // Group nodes have no stats to be hit through.
  if (Stats* stats = body()->get_stats()) {
    stats->hitted_signal.connect(this, &KnockbackBehaviour::_on_stats_hitted);
  }
}

void KnockbackBehaviour::_on_stats_hitted(const HitRecord& result) {
  BehaviourHost* host_body = body();
  if (result.damage_knockback == 0.0) return;
  knockback_direction = result.direction
                            ? *result.direction
                            : (host_body->host_node().get_global_position() - result.position).normalized();
  knockback_force = result.damage_knockback;
  BehaviourContainer& owner = holder();
  if (move_group_on(owner)) {
    owner.disable_group(BehaviourConstants::GROUP_MOVE);
    holds_move_group_ = true;
  }
}

bool KnockbackBehaviour::move_group_on(const BehaviourContainer& owner) {
  // A blast through a crowd asks this of every body, and a body caught by several asks
  // again: the answer holds until a behaviour joins, leaves or switches.
  if (owner.groups_revision() != move_group_revision_) {
    move_group_revision_ = owner.groups_revision();
    move_group_on_ = owner.has_group(BehaviourConstants::GROUP_MOVE) &&
                     !owner.disabled_group(BehaviourConstants::GROUP_MOVE);
  }
  return move_group_on_;
}

void KnockbackBehaviour::on_frame(double /*delta*/) {
  BehaviourHost* host_body = body();
  if (is_disabled() || knockback_force == 0.0) return;
  host_body->velocity = knockback_direction * float(knockback_force);
  // Once per frame, whatever the frame's length.
  knockback_force *= 0.9;
  if (knockback_force >= 1.0) return;
  knockback_force = 0.0;
  if (holds_move_group_) {
    holds_move_group_ = false;
    holder().enable_group(BehaviourConstants::GROUP_MOVE);
  }
}

}  // namespace game
