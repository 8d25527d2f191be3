#pragma once
// The ice ball: flies like the light ball and vanishes at its first contact, giving the
// enemies it hits its spell's debuffs (a freeze). When it explodes it also leaves a
// frosty splash on the floor.

#include "src/spells/light_ball/projectile_ball.h"

namespace game {

class IceBall : public ProjectileBall {
 public:
  static constexpr const char* SCENE = "src/spells/ice_ball/ice_ball";

  IceBall();

  // The spell's modifiers that reach its targets: a list, or null.
  engine::Value modifiers;
  engine::Color hit_effect_color = *engine::Color::parse("#1425d6");

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  HitRecord hit_record() const override;
  ExplosionSource explosion() const override;
  void _explode() override;
  void _after_contact() override;
};

}  // namespace game
