#pragma once
// Keeps a formation member moving exactly as its group centre: copies the target's
// direction and velocity every frame.

#include "src/enemies/behaviours/behaviour.h"

namespace game {

class ChaseTargetDirectionBehaviour : public Behaviour {
 public:
  ChaseTargetDirectionBehaviour() : Behaviour(true) {}

  // A behaviour host (the group node); nothing when gone.
  engine::Handle<engine::Node> target;

  void on_start() override;
  void on_frame(double delta) override;
  bool set_target(const engine::Handle<engine::Node>& value) override;
};

}  // namespace game
