/*
 * Holds an object's layer and mask bits and ties its membership of the physics world to the scene
 * tree. Entering the tree adds the object and leaving removes it, with world_slot_ telling whether
 * it is registered. Changes to single bits pass through the whole-value setters, so the world
 * hears of them as well.
 */
#include "engine/physics/collision_object_2d.h"

#include "engine/core/property_field.h"
#include "engine/physics/physics_world.h"

namespace engine {

CollisionObject2D::CollisionObject2D(std::string name, Kind kind) : Node2D(std::move(name)), kind_(kind) {}

void CollisionObject2D::set_collision_layer(uint32_t layer) {
  // Stored before the world is told, since the world is handed this object and would otherwise
  // find the old value.
  collision_layer_ = layer;
  if (PhysicsWorld* world = get_world()) world->object_settings_changed(*this);
}

void CollisionObject2D::set_collision_mask(uint32_t mask) {
  collision_mask_ = mask;
  if (PhysicsWorld* world = get_world()) world->object_settings_changed(*this);
}

void CollisionObject2D::set_collision_layer_bit(int bit, bool on) {
  // Shifting a 32-bit value by 32 or more, or by a negative count, is undefined, so other bits are
  // ignored.
  if (bit < 0 || bit > 31) return;
  // With layer 1, turning bit 3 on gives 1 | 8 = 9, and turning it off again gives 1.
  set_collision_layer(on ? collision_layer_ | (1u << bit) : collision_layer_ & ~(1u << bit));
}

bool CollisionObject2D::get_collision_layer_bit(int bit) const {
  // The shift binds tighter than &, so this tests the chosen bit; a bit out of range reads as off.
  return bit >= 0 && bit <= 31 && (collision_layer_ >> bit & 1u);
}

void CollisionObject2D::set_collision_mask_bit(int bit, bool on) {
  if (bit < 0 || bit > 31) return;
  set_collision_mask(on ? collision_mask_ | (1u << bit) : collision_mask_ & ~(1u << bit));
}

bool CollisionObject2D::get_collision_mask_bit(int bit) const {
  return bit >= 0 && bit <= 31 && (collision_mask_ >> bit & 1u);
}

PhysicsWorld* CollisionObject2D::get_world() const {
  // UINT32_MAX means no slot. Testing it first avoids looking up a world for an unregistered
  // object.
  return world_slot_ == UINT32_MAX ? nullptr : PhysicsWorld::of(get_tree());
}

void CollisionObject2D::_engine_enter_tree() {
  // get_world() cannot be used here: it gives null until the object has a slot.
  PhysicsWorld::of(get_tree())->add_object(this);
}

void CollisionObject2D::_engine_exit_tree() {
  if (PhysicsWorld* world = get_world()) world->remove_object(this);
}

const PropertyTable& CollisionObject2D::class_properties() {
  static const PropertyTable table{&Node2D::class_properties(),
                                   {accessor("collision_layer", &CollisionObject2D::get_collision_layer,
                                             &CollisionObject2D::set_collision_layer),
                                    accessor("collision_mask", &CollisionObject2D::get_collision_mask,
                                             &CollisionObject2D::set_collision_mask)}};
  return table;
}

}  // namespace engine
