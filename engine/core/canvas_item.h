#pragma once
// Anything drawn in 2D: visibility, tint (inherited by children) and draw order.
// The renderer walks the tree and calls `_draw` on visible items; `Canvas` is the
// renderer's drawing interface (engine/render).

#include <optional>

#include "engine/core/node.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"

namespace engine {

class Canvas;

class CanvasItem : public Node {
 public:
  // `draws`: whether the kind draws itself (Node2D kinds say so with set_drawing).
  explicit CanvasItem(std::string name = {}, bool draws = true);

  bool visible = true;
  // Tints this item and its children.
  Color modulate;
  // Tints this item only.
  Color self_modulate;
  // Items with a higher index draw later (above); equal indices keep tree order.
  int z_index = 0;
  // When true the index adds to the parent's.
  bool z_as_relative = true;

  void show() { visible = true; }
  void hide() { visible = false; }
  // Visible itself and every canvas-item ancestor visible.
  bool is_visible_in_tree() const;
  // The tint this item is drawn with: its parents' modulates, its own, its self modulate.
  Color get_draw_modulate() const;
  int get_effective_z_index() const;

  // Transform relative to the parent canvas item.
  virtual Transform2D get_transform() const { return {}; }
  Transform2D get_global_transform() const;

  // Draws this item alone (not its children) in its own space.
  virtual void _draw(Canvas& /*canvas*/) {}
  // What `_draw` covers, in the item's own space, so that items out of view are left
  // out; nothing when the item cannot tell, and it is always drawn.
  virtual std::optional<Rect2> get_draw_rect() { return std::nullopt; }
  // What this item and every item below it draw, in its own space, so that a whole
  // branch out of view is passed by; nothing when the item cannot tell.
  virtual std::optional<Rect2> get_branch_rect() { return std::nullopt; }

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }
};

}  // namespace engine
