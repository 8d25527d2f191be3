#pragma once
// A solid collision object: what areas report through their body signals and what
// moving bodies are stopped by.

#include "engine/physics/collision_object_2d.h"

namespace engine {

class PhysicsBody2D : public CollisionObject2D {
 protected:
  using CollisionObject2D::CollisionObject2D;
};

}  // namespace engine
