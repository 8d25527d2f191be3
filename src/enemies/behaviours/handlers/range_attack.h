#pragma once
// Fires enemy balls at the player while it is within the host's attack range. The
// clock runs also while the player is out of range, so a host that waited fires as
// soon as the player comes in; a shot falls due when the host is hit or frozen is lost
// (the cooldown is spent all the same). The first cooldown is 2 s, later ones random.

#include "src/enemies/behaviours/behaviour.h"

namespace game {

class RangeAttackBehaviour : public Behaviour {
 public:
  static constexpr double BALL_SPEED = 220.0;

  RangeAttackBehaviour() : Behaviour(true) {}

  double range_attack_cooldown = 2.0;
  double range_attack_timer = 0.0;

  void on_start() override;
  void on_frame(double delta) override;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 private:
  void fire(engine::Vec2 offset);
};

}  // namespace game
