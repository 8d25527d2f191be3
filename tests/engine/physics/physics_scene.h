/*
 * Each builder hands the new node to its parent and returns a plain pointer, valid only while the
 * node lives. A test builds its scene, then calls tree.step(TICK) to let areas find their
 * overlaps.
 */
#pragma once
// Builders for the physics tests: areas and bodies with one shape, placed under a parent.

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/physics/static_body_2d.h"

namespace engine::physics_test {

inline constexpr double TICK = SceneTree::PHYSICS_DELTA;

template <class T>
T* with_shape(T* object, std::unique_ptr<CollisionShape2D> shape) {
  object->add_child(std::move(shape));
  return object;
}

template <class T>
T* add_object(Node* parent, Vec2 position, uint32_t layer, uint32_t mask,
              std::unique_ptr<CollisionShape2D> shape) {
  // Position, layer and mask are set after the node joins its parent, but before it has a shape.
  auto* object = parent->add_child(std::make_unique<T>());
  object->position = position;
  object->set_collision_layer(layer);
  object->set_collision_mask(mask);
  return with_shape(object, std::move(shape));
}

inline Area2D* add_area(Node* parent, Vec2 position, float radius, uint32_t layer = 1, uint32_t mask = 1) {
  return add_object<Area2D>(parent, position, layer, mask, CollisionShape2D::circle(radius));
}

// Takes half extents, so {5, 50} is a wall 10 px wide and 100 px high.
inline StaticBody2D* add_wall(Node* parent, Vec2 center, Vec2 half, uint32_t layer = 1) {
  return add_object<StaticBody2D>(parent, center, layer, 0, CollisionShape2D::rectangle(half));
}

// Finds the shape by node name, which the builders leave at its default.
inline CollisionShape2D* shape_of(Node* object) {
  return object->get_node_as<CollisionShape2D>("collision_shape_2d");
}

}  // namespace engine::physics_test
