#pragma once
// What a blow can push away: a shield that is struck pushes its attacker back when the
// attacker is one.

#include "engine/math/vec2.h"

namespace game {

class Pushable {
 public:
  virtual ~Pushable() = default;

  // Starts a push along `direction` (a unit vector) at `force` pixels per second,
  // replacing a running one.
  virtual void push(engine::Vec2 direction, double force) = 0;
};

}  // namespace game
