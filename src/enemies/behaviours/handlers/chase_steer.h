#pragma once
// Turns a group centre gradually toward its target: each frame adds a hundredth of the
// move speed toward the target and keeps the speed at most the move speed. It writes
// only the velocity, also while the host spawns.

#include "src/enemies/behaviours/behaviour.h"

namespace game {

class ChaseSteerBehaviour : public Behaviour {
 public:
  ChaseSteerBehaviour() : Behaviour(true) {}

  engine::Handle<engine::Node> target;

  void on_start() override;
  void on_frame(double delta) override;
  bool set_target(const engine::Handle<engine::Node>& value) override;
};

}  // namespace game
