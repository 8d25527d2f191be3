#pragma once
// Spaces the contact hits of the host's "hit_box": the hit box delivers a hit when it
// touches a hurt box, then this switches its shape off for `attack_cooldown` seconds
// (and while the behaviour is disabled). A body that keeps touching the player hurts
// it on contact and again each time the shape comes back.

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "src/enemies/behaviours/behaviour.h"

namespace game {

class MeleeAttackBehaviour : public Behaviour {
 public:
  MeleeAttackBehaviour() : Behaviour(true) {}

  double attack_cooldown = 1.0;
  double attack_timer = 0.0;

  bool is_attacking() const { return attacking_; }
  void set_attacking(bool value);

  void on_start() override;
  void on_frame(double delta) override;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 private:
  // The shape is off (from the end of the frame) exactly while attacking or disabled.
  void apply_shape_rule();

  bool attacking_ = false;
  engine::Handle<engine::CollisionShape2D> hit_box_shape_;
};

}  // namespace game
