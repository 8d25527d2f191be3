#pragma once
// A body that does not move by itself: walls and props. Moving bodies slide along it
// when their mask meets its layer. It may be moved by hand: the world notices at its
// next step and rebuilds its index of static shapes then.

#include "engine/physics/physics_body_2d.h"

namespace engine {

class StaticBody2D : public PhysicsBody2D {
 public:
  explicit StaticBody2D(std::string name = {}) : PhysicsBody2D(std::move(name), Kind::STATIC) {}

 protected:
  StaticBody2D(std::string name, Kind kind) : PhysicsBody2D(std::move(name), kind) {}
};

}  // namespace engine
