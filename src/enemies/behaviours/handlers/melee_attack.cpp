/*
 * Runs a small cycle around the hit box's shape: a contact sets the attacking flag, the flag
 * switches the shape off, and the frame clock clears the flag after the cooldown. Both the flag
 * and the behaviour's disabled state feed one rule, which is applied again whenever either
 * changes.
 */
#include "src/enemies/behaviours/handlers/melee_attack.h"

#include "engine/core/property_field.h"
#include "src/enemies/behaviours/constants.h"

namespace game {

const engine::PropertyTable& MeleeAttackBehaviour::class_properties() {
  static const engine::PropertyTable table{
      &Behaviour::class_properties(),
      {engine::field("attack_cooldown", &MeleeAttackBehaviour::attack_cooldown),
       engine::field("attack_timer", &MeleeAttackBehaviour::attack_timer),
       {"attacking",
        [](const engine::Object& o) {
          // Goes through the accessors rather than a plain field, so that setting the property
          // also updates the shape.
          return engine::Value(static_cast<const MeleeAttackBehaviour&>(o).is_attacking());
        },
        [](engine::Object& o, const engine::Value& v) {
          if (!v.is_boolean()) return false;
          static_cast<MeleeAttackBehaviour&>(o).set_attacking(v.get<bool>());
          return true;
        }}}};
  return table;
}

void MeleeAttackBehaviour::on_start() {
  group = BehaviourConstants::GROUP_ATTACK;
  // Bodies without contact damage have no hit box.
  if (auto* hit_box = body()->host_node().get_node_as<engine::Area2D>("hit_box")) {
    hit_box->area_entered.connect(this, [this](engine::Area2D*) { set_attacking(true); });
    hit_box_shape_ = hit_box->get_node_as<engine::CollisionShape2D>("collision_shape_2d");
  }
  disabled_changed.connect(this, [this](bool) { apply_shape_rule(); });
}

void MeleeAttackBehaviour::set_attacking(bool value) {
  attacking_ = value;
  apply_shape_rule();
}

void MeleeAttackBehaviour::apply_shape_rule() {
  // Empty when the body has no hit box; the flag and the timer still work then.
  if (engine::CollisionShape2D* shape = hit_box_shape_.get())
    shape->set_disabled(attacking_ || is_disabled());
}

void MeleeAttackBehaviour::on_frame(double delta) {
  // The clock stands still while disabled, so an interrupted cooldown resumes where it stopped.
  if (is_disabled() || !attacking_) return;
  attack_timer += delta;
  if (attack_timer <= attack_cooldown) return;
  attack_timer = 0.0;
  set_attacking(false);
}

}  // namespace game
