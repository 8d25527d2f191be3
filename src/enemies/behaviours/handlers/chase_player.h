#pragma once
// Walks the host straight at the player; it stands within 5 pixels of it, and idles
// when there is no player.

#include "src/enemies/behaviours/behaviour.h"

namespace game {

class ChasePlayerBehaviour : public Behaviour {
 public:
  ChasePlayerBehaviour() : Behaviour(true) {}
  void on_start() override;
  void on_frame(double delta) override;
};

}  // namespace game
