#pragma once
// The fire ball: one of a ring cast around the mage. It passes through every enemy on
// its way, hitting each once, until a wall stops it; a level with a growth share makes
// it, its trail and its area larger (and so it always explodes).

#include "src/effects/trail/trail.h"
#include "src/spells/light_ball/projectile_ball.h"

namespace game {

class FireBall : public ProjectileBall {
 public:
  static constexpr const char* SCENE = "src/spells/fire_ball/fire_ball";

  FireBall();

  // The share by which it grows when it enters the scene.
  double scale_factor = 0.0;

  Trail* trail;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _after_contact() override {}
};

}  // namespace game
