#pragma once
// A circle or an axis-aligned rectangle given to the collision object that is its
// parent, placed by its own position in the parent's space. Switching it off or on
// takes effect at the end of the frame: until then it goes on overlapping and blocking.

#include <memory>

#include "engine/core/node2d.h"

namespace engine {

class CollisionObject2D;

class CollisionShape2D : public Node2D {
  bool disabled_ = false;
  bool pending_disabled_ = false;
  bool switch_queued_ = false;

 public:
  enum class Kind : uint8_t { CIRCLE, RECTANGLE };

  explicit CollisionShape2D(std::string name = "collision_shape_2d");
  static std::unique_ptr<CollisionShape2D> circle(float radius, std::string name = "collision_shape_2d");
  static std::unique_ptr<CollisionShape2D> rectangle(Vec2 half_extents,
                                                     std::string name = "collision_shape_2d");

  // A rectangle keeps its sides along the world axes; a rotated owner turns its
  // position but stretches it to the bounding box of the turned rectangle. The world
  // keeps its own copy of the size, so it goes through setters.
  Kind get_kind() const { return kind_; }
  float get_radius() const { return radius_; }
  Vec2 get_half_extents() const { return half_extents_; }
  void set_radius(float r);
  void set_half_extents(Vec2 half);
  void set_circle(float r);
  void set_rectangle(Vec2 half);

  // Outside a tree it applies at once.
  void set_disabled(bool disabled);
  // The state physics uses now (a pending switch shows from the end of the frame).
  bool is_disabled() const { return disabled_; }

  CollisionObject2D* get_owner_object() const;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _engine_enter_tree() override;
  void _engine_exit_tree() override;

 private:
  friend class PhysicsWorld;
  void geometry_changed();

  uint32_t world_slot_ = UINT32_MAX;
  Kind kind_ = Kind::CIRCLE;
  float radius_ = 10.0f;
  Vec2 half_extents_{10.0f, 10.0f};
};

}  // namespace engine
