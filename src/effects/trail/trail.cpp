/*
 * Records the parent's world positions as line points and cancels the parent's transform, so those
 * points can be drawn as they are. Without a canvas item as parent, nothing is recorded and the
 * transform is the identity.
 */
#include "src/effects/trail/trail.h"

#include "engine/core/property_field.h"

namespace game {

Trail::Trail(std::string name) : engine::Line2D(std::move(name)) {}

const engine::PropertyTable& Trail::class_properties() {
  static const engine::PropertyTable table{&engine::Line2D::class_properties(),
                                           {engine::field("max_length", &Trail::max_length)}};
  return table;
}

const engine::CanvasItem* Trail::parent_item() const {
  engine::Node* parent = get_parent();
  return parent && parent->is_canvas_item() ? static_cast<const engine::CanvasItem*>(parent) : nullptr;
}

engine::Transform2D Trail::get_transform() const {
  const engine::CanvasItem* parent = parent_item();
  return parent ? parent->get_global_transform().affine_inverse() : engine::Transform2D{};
}

void Trail::_process(double) {
  const engine::CanvasItem* parent = parent_item();
  if (!parent) return;
  // At a max_length of 20 the 21st point pushes out point 0, the oldest; the loop also trims
  // several at once when max_length was lowered.
  add_point(parent->get_global_transform().origin);
  while (get_point_count() > max_length) remove_point(0);
}

}  // namespace game
