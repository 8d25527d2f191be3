#pragma once
// Base of everything physics sees: 32 layer bits (what the object is) and 32 mask bits
// (what it looks for or is stopped by), with the shapes of its CollisionShape2D
// children. While inside a tree it belongs to that tree's PhysicsWorld.

#include "engine/core/node2d.h"

namespace engine {

class PhysicsWorld;

class CollisionObject2D : public Node2D {
  uint32_t world_slot_ = UINT32_MAX;
  uint32_t collision_layer_ = 1;
  uint32_t collision_mask_ = 1;

 public:
  enum class Kind : uint8_t { AREA, STATIC, KINEMATIC, TILES };

  // Bit i is layer i + 1 of the project's layer table (layer_names.h). The world keeps
  // its own copy, so these go through setters.
  uint32_t get_collision_layer() const { return collision_layer_; }
  uint32_t get_collision_mask() const { return collision_mask_; }
  void set_collision_layer(uint32_t layer);
  void set_collision_mask(uint32_t mask);
  void set_collision_layer_bit(int bit, bool on);
  bool get_collision_layer_bit(int bit) const;
  void set_collision_mask_bit(int bit, bool on);
  bool get_collision_mask_bit(int bit) const;

  Kind get_collision_kind() const { return kind_; }
  bool is_area() const { return kind_ == Kind::AREA; }
  // The world of the tree it is in; null outside a tree.
  PhysicsWorld* get_world() const;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  CollisionObject2D(std::string name, Kind kind);
  void _engine_enter_tree() override;
  void _engine_exit_tree() override;

 private:
  friend class PhysicsWorld;
  Kind kind_;
};

}  // namespace engine
