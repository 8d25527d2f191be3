#pragma once
// A body that game code moves: it stops at, and slides along, static bodies and tile
// walls whose layer meets its mask. Another moving body blocks it only when its mask
// meets that body's layer, and then where that body stood at the end of the last
// physics step (the game keeps enemies apart with soft-collision areas instead).

#include <optional>
#include <vector>

#include "engine/physics/physics_body_2d.h"

namespace engine {

class PhysicsWorld;

struct KinematicCollision {
  Handle<CollisionObject2D> collider;
  Vec2 position;   // the contact point
  Vec2 normal;     // away from the obstacle
  Vec2 travel;     // the part of the motion made
  Vec2 remainder;  // the part left at the contact
};

class KinematicBody2D : public PhysicsBody2D {
 public:
  explicit KinematicBody2D(std::string name = {});

  // Moves by velocity × the physics tick's length, sliding along what stops it (up to
  // four contacts); returns the velocity left, without the parts pushed into obstacles.
  Vec2 move_and_slide(Vec2 velocity);
  // Moves by `motion` up to the first contact.
  std::optional<KinematicCollision> move_and_collide(Vec2 motion);

  // The contacts of the last move_and_slide.
  const std::vector<KinematicCollision>& get_slide_collisions() const { return slide_collisions_; }
  bool is_on_wall() const { return !slide_collisions_.empty(); }

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;  // while in a tree
  std::vector<KinematicCollision> slide_collisions_;
};

}  // namespace engine
