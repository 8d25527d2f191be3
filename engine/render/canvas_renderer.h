#pragma once
// Draws a scene tree's canvas items: walks the tree once, carrying transforms, tints
// and z indices down, skips hidden branches, orders the items by canvas layer, then
// effective z index, then tree order, and calls each item's `_draw`. Items whose
// draw rectangle lies wholly out of the output are left out (their children are not),
// and branches with nothing that draws or wholly out of view are not walked.
// The world layer is seen through the current camera; canvas layers are in screen
// space. Its lists are reused, so a steady frame allocates nothing.

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"

namespace engine {

class CanvasItem;
class Node;
class Renderer;
class SceneTree;

class CanvasRenderer {
 public:
  // `_draw` must not change the tree.
  void draw(const SceneTree& tree, Renderer& renderer);

 private:
  struct Entry {
    CanvasItem* item;
    Transform2D transform;  // item to its layer's space
    Color modulate;
    uint32_t view;  // index into views_
  };
  struct Inherited {
    Transform2D transform;
    Color modulate;
    int z = 0;
    int layer = 0;
    uint32_t view = 0;
  };

  void collect(const Node& parent, const Inherited& from);
  bool in_view(CanvasItem& item, const Transform2D& to_layer, uint32_t view) const;
  bool in_view(const Rect2& rect, const Transform2D& to_layer, uint32_t view) const;
  // Sorts order_ by layer and z index, keeping tree order within each.
  void sort_order();

  std::vector<Entry> entries_;
  // Layer, z index and entry index packed, in draw order once sorted.
  std::vector<uint64_t> order_;
  std::vector<uint64_t> sort_scratch_;
  // Layer space to output pixels; 0 is the world.
  std::vector<Transform2D> views_;
  Transform2D output_scale_;
  Rect2 output_rect_;
};

}  // namespace engine
