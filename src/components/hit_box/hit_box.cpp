/*
 * Answers each hurt box that enters with one PHYSICAL hit record, filled from the parent node and
 * handed over in the same call.
 */
#include "src/components/hit_box/hit_box.h"

#include "src/components/hurt_box/hurt_box.h"
#include "src/components/stats/stats.h"
#include "src/core/fighter.h"

namespace game {

HitBox::HitBox() : engine::Area2D("hit_box") {
  area_entered.connect(this, &HitBox::_on_area_entered);
}

void HitBox::_on_area_entered(engine::Area2D* area) {
  auto* hurt_box = dynamic_cast<HurtBox*>(area);
  engine::Node* owner = get_parent();
  if (!hurt_box || !owner) return;
  const auto* stats = owner->get_node_as<Stats>("stats");
  HitRecord hit;
  hit.type = DAMAGE_TYPE::PHYSICAL;
  // An owner without a "stats" child still hits, with 0 damage; one that is no Fighter hits
  // without knockback.
  hit.damage = stats ? stats->value(StatKey::physical_damage) : 0.0;
  const auto* fighter = dynamic_cast<const Fighter*>(owner);
  hit.damage_knockback = fighter ? fighter->get_damage_knockback() : 0.0;
  hit.position = get_global_position();
  hit.owner = owner;
  hurt_box->hitted(hit);
}

}  // namespace game
