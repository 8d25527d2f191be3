#pragma once
// Exists exactly while the host's stats hold the modifier "debuff_frozen" (the
// container adds and removes it): stops the host, shows the frozen effect on it and
// switches movement and attacks off until it is removed.

#include "src/enemies/behaviours/behaviour.h"

namespace game {

class DebuffFrozenBehaviour : public Behaviour {
 public:
  DebuffFrozenBehaviour() : Behaviour(false) {}

  void on_start() override;
  void on_remove() override;

 private:
  engine::Handle<engine::Node> effect_;
};

}  // namespace game
