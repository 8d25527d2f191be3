#pragma once
// Pushes the host away from what hit it: a hit with knockback sets the push (a new hit
// replaces a running one) and switches the move group off; every frame the host moves
// at the push, which loses a tenth each frame and ends below 1, giving the move group
// back. A debuff, so a freeze does not stop it: a frozen enemy still slides.

#include <cstdint>

#include "engine/core/signal.h"
#include "src/components/stats/hit_record.h"
#include "src/core/pushable.h"
#include "src/enemies/behaviours/behaviour.h"

namespace game {

class BehaviourContainer;

class KnockbackBehaviour : public Behaviour, public Pushable {
 public:
  KnockbackBehaviour() : Behaviour(true) {}

  double knockback_force = 0.0;
  engine::Vec2 knockback_direction;

  void on_start() override;
  void on_frame(double delta) override;
  void _on_stats_hitted(const HitRecord& result);
  // Sets the push alone: the move group stays as it is.
  void push(engine::Vec2 direction, double force) override {
    knockback_direction = direction;
    knockback_force = force;
  }

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 private:
  // Whether this push switched the move group off. Only then does its end switch the
  // group on: otherwise the end of a push would undo a freeze's disable.
  bool holds_move_group_ = false;
  // Whether the host's move group has members and one of them is on, as found at the
  // container's groups revision `move_group_revision_`.
  bool move_group_on(const BehaviourContainer& owner);
  bool move_group_on_ = false;
  uint64_t move_group_revision_ = UINT64_MAX;  // no revision yet: the first hit asks
};

}  // namespace game
