/*
 * Keeps a circle's or rectangle's measurements and passes changes on to the physics world. Size
 * changes reach the world at once through geometry_changed, but only while the shape has a slot
 * there. Enabling and disabling inside a tree is instead queued with the world, and the request
 * waits in pending_disabled_.
 */
#include "engine/physics/collision_shape_2d.h"

#include "engine/core/property_field.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

CollisionShape2D::CollisionShape2D(std::string name) : Node2D(std::move(name)) {}

std::unique_ptr<CollisionShape2D> CollisionShape2D::circle(float radius, std::string name) {
  auto shape = std::make_unique<CollisionShape2D>(std::move(name));
  // The new shape is in no tree yet, so this only stores values; the caller owns the result.
  shape->set_circle(radius);
  return shape;
}

std::unique_ptr<CollisionShape2D> CollisionShape2D::rectangle(Vec2 half_extents, std::string name) {
  auto shape = std::make_unique<CollisionShape2D>(std::move(name));
  shape->set_rectangle(half_extents);
  return shape;
}

void CollisionShape2D::set_radius(float r) {
  // kind_ stays as it is: setting a radius does not turn a rectangle into a circle.
  radius_ = r;
  geometry_changed();
}

void CollisionShape2D::set_half_extents(Vec2 half) {
  half_extents_ = half;
  geometry_changed();
}

void CollisionShape2D::set_circle(float r) {
  // The kind must change first, because set_radius notifies the world, which would otherwise see
  // the new radius on the old kind.
  kind_ = Kind::CIRCLE;
  set_radius(r);
}

void CollisionShape2D::set_rectangle(Vec2 half) {
  kind_ = Kind::RECTANGLE;
  set_half_extents(half);
}

void CollisionShape2D::geometry_changed() {
  if (world_slot_ != UINT32_MAX) PhysicsWorld::of(get_tree())->shape_geometry_changed(*this);
}

void CollisionShape2D::set_disabled(bool disabled) {
  pending_disabled_ = disabled;
  PhysicsWorld* world = is_inside_tree() ? PhysicsWorld::of(get_tree()) : nullptr;
  if (!world) {
    // With no world to wait for, the change takes effect immediately.
    disabled_ = disabled;
    return;
  }
  // One queue entry is enough: disabling and enabling again before the switch only overwrites
  // pending_disabled_.
  if (!switch_queued_) {
    switch_queued_ = true;
    world->queue_shape_switch(this);
  }
}

CollisionObject2D* CollisionShape2D::get_owner_object() const {
  // Only the direct parent counts; no parent, or one of another type, gives null.
  return dynamic_cast<CollisionObject2D*>(get_parent());
}

void CollisionShape2D::_engine_enter_tree() {
  PhysicsWorld::of(get_tree())->add_shape(this);
}

void CollisionShape2D::_engine_exit_tree() {
  if (world_slot_ == UINT32_MAX) return;
  // The owner may have no world of its own by now, and then there is nothing to remove the shape
  // from.
  if (CollisionObject2D* owner = get_owner_object(); owner && owner->get_world()) {
    owner->get_world()->remove_shape(this);
  }
}

const PropertyTable& CollisionShape2D::class_properties() {
  static const PropertyTable table{
      &Node2D::class_properties(),
      {accessor("radius", &CollisionShape2D::get_radius, &CollisionShape2D::set_radius),
       accessor("half_extents", &CollisionShape2D::get_half_extents, &CollisionShape2D::set_half_extents)}};
  return table;
}

}  // namespace engine
