#pragma once
// Carries a formation member to a point across the map; on arrival it stops the host,
// removes itself and then emits `moved`, once.

#include "engine/core/signal.h"
#include "src/enemies/behaviours/behaviour.h"

namespace game {

class MoveToPositionBehaviour : public Behaviour {
 public:
  MoveToPositionBehaviour() : Behaviour(true) {}

  // Zero means unset.
  engine::Vec2 position;

  engine::Signal<> moved;

  void on_start() override;
  void on_frame(double delta) override;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }
};

}  // namespace game
