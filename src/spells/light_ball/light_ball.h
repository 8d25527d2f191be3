#pragma once
// The light ball: the first spell of every run. It flies straight at its target, hits
// the first enemy it meets, and then either vanishes or, while it has bounces left,
// turns off in a random direction that keeps its horizontal heading.

#include "src/spells/light_ball/projectile_ball.h"

namespace game {

class LightBall : public ProjectileBall {
 public:
  static constexpr const char* SCENE = "src/spells/light_ball/light_ball";

  LightBall();

  // Contacts it survives.
  int bounces = 0;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _after_contact() override;
};

}  // namespace game
