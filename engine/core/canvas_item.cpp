/*
 * Works out what a 2D item inherits by climbing its parents on each call, with nothing cached. The
 * climbs stop at the first parent that is not a canvas item, so a plain node in between cuts off
 * whatever lies above it.
 */
#include "engine/core/canvas_item.h"

#include "engine/core/property_field.h"

namespace engine {

CanvasItem::CanvasItem(std::string name, bool draws) : Node(std::move(name)) {
  add_kind_flag(KIND_CANVAS_ITEM);
  if (draws) add_kind_flag(KIND_DRAWS);
}

const PropertyTable& CanvasItem::class_properties() {
  static const PropertyTable table{
      &Node::class_properties(),
      {field("visible", &CanvasItem::visible), field("modulate", &CanvasItem::modulate),
       field("self_modulate", &CanvasItem::self_modulate), field("z_index", &CanvasItem::z_index)}};
  return table;
}

bool CanvasItem::is_visible_in_tree() const {
  for (const Node* n = this; n && n->is_canvas_item(); n = n->get_parent()) {
    if (!static_cast<const CanvasItem*>(n)->visible) return false;
  }
  return true;
}

Color CanvasItem::get_draw_modulate() const {
  // Only this item's self tint is used; the loop multiplies in `modulate` alone, starting with its
  // own.
  Color c = self_modulate;
  for (const Node* n = this; n && n->is_canvas_item(); n = n->get_parent()) {
    c = c * static_cast<const CanvasItem*>(n)->modulate;
  }
  return c;
}

int CanvasItem::get_effective_z_index() const {
  int z = z_index;
  const CanvasItem* item = this;
  // An item with an absolute index still counts but ends the climb: 2 under an absolute 3 gives 5,
  // whatever lies above.
  while (item->z_as_relative && item->get_parent() && item->get_parent()->is_canvas_item()) {
    item = static_cast<const CanvasItem*>(item->get_parent());
    z += item->z_index;
  }
  return z;
}

Transform2D CanvasItem::get_global_transform() const {
  Transform2D t = get_transform();
  for (const Node* n = get_parent(); n && n->is_canvas_item(); n = n->get_parent()) {
    // Each ancestor goes on the left, as the order of a transform product matters.
    t = static_cast<const CanvasItem*>(n)->get_transform() * t;
  }
  return t;
}

}  // namespace engine
