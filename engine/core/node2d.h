#pragma once
// A canvas item placed in the 2D world: position, rotation (radians) and scale,
// relative to the parent canvas item.

#include "engine/core/canvas_item.h"

namespace engine {

class Node2D : public CanvasItem {
 public:
  explicit Node2D(std::string name = {});

  // The transform starts a cache line: it is all that physics reads of a collision
  // node each tick.
  alignas(64) Vec2 position;
  float rotation = 0.0f;
  Vec2 scale{1.0f, 1.0f};

  Transform2D get_transform() const override { return Transform2D::from(position, rotation, scale); }
  Vec2 get_global_position() const { return get_global_transform().origin; }
  void set_global_position(Vec2 global);
  float get_global_rotation() const { return get_global_transform().rotation(); }
  // A point of the world in this node's own space.
  Vec2 to_local(Vec2 global) const { return get_global_transform().affine_inverse().xform(global); }
  Vec2 to_global(Vec2 local) const { return get_global_transform().xform(local); }
  void look_at(Vec2 global);

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  // A plain Node2D (a body, an area, a shape, a holder of children) draws nothing, and
  // the renderer passes it by, with any branch below it that holds nothing that draws; a
  // kind that draws says so in its constructor.
  void set_drawing() { add_kind_flag(KIND_DRAWS); }
};

}  // namespace engine
