/*
 * Adds position, rotation and scale to CanvasItem's properties and turns world-space targets into
 * values relative to the parent.
 */
#include "engine/core/node2d.h"

#include "engine/core/property_field.h"

namespace engine {

Node2D::Node2D(std::string name) : CanvasItem(std::move(name), false) {
  add_kind_flag(KIND_NODE2D);
}

const PropertyTable& Node2D::class_properties() {
  static const PropertyTable table{&CanvasItem::class_properties(),
                                   {field("position", &Node2D::position),
                                    field("rotation", &Node2D::rotation), field("scale", &Node2D::scale)}};
  return table;
}

// Undoes the parent's global transform; without a canvas item as parent, local and global
// positions are the same.
void Node2D::set_global_position(Vec2 global) {
  const Node* p = get_parent();
  position = (p && p->is_canvas_item())
                 ? static_cast<const CanvasItem*>(p)->get_global_transform().affine_inverse().xform(global)
                 : global;
}

// Turns by the difference of world angles: facing 0.5 with the target at 2.0 adds 1.5.
void Node2D::look_at(Vec2 global) {
  rotation += (global - get_global_position()).angle() - get_global_rotation();
}

}  // namespace engine
