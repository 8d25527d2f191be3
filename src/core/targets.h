#pragma once
// The registry of the enemies that spells aim at, rebuilt each frame from the group
// "targets". The queries come with the enemy bodies.

#include "engine/core/node.h"

namespace game {

class Targets : public engine::Node {
 public:
  Targets();
};

}  // namespace game
