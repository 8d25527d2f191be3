/*
 * Moves a body through the physics world: begin_move gathers the shapes and obstacles within
 * reach, then sweep_move advances to the first contact. Without a world the body simply moves by
 * the whole motion.
 */
#include "engine/physics/kinematic_body_2d.h"

#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Contacts one move_and_slide follows before it gives up on the rest of the motion.
constexpr int kMaxSlides = 4;

}  // namespace

KinematicBody2D::KinematicBody2D(std::string name) : PhysicsBody2D(std::move(name), Kind::KINEMATIC) {}

std::optional<KinematicCollision> KinematicBody2D::move_and_collide(Vec2 motion) {
  PhysicsWorld* world = world_;
  if (!world) {
    position += motion;
    return std::nullopt;
  }
  world->begin_move(*this, motion.length());
  return world->sweep_move(*this, motion);
}

Vec2 KinematicBody2D::move_and_slide(Vec2 velocity) {
  slide_collisions_.clear();
  Vec2 motion = velocity * float(SceneTree::PHYSICS_DELTA);
  PhysicsWorld* world = world_;
  if (!world) {
    position += motion;
    return velocity;
  }
  // One gathering serves the whole loop, since sliding never makes the motion longer than the
  // reach given here.
  world->begin_move(*this, motion.length());
  for (int i = 0; i < kMaxSlides; ++i) {
    const auto contact = world->sweep_move(*this, motion);
    if (!contact) break;
    slide_collisions_.push_back(*contact);
    motion = contact->remainder.slide(contact->normal);
    velocity = velocity.slide(contact->normal);
    // This compares squares: what is left is under a millionth of a unit long.
    if (motion.length_squared() < 1e-12f) break;
  }
  return velocity;
}

}  // namespace engine
