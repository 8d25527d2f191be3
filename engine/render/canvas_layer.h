#pragma once
// A drawing layer of its own: its subtree draws in screen space, unmoved by the
// camera, above the world (layer 0) when `layer` is positive and below it when
// negative. The HUD and the menus live in one.

#include "engine/core/node.h"
#include "engine/math/transform2d.h"

namespace engine {

class CanvasLayer : public Node {
 public:
  explicit CanvasLayer(std::string name = {}, int layer = 1);

  // Layers draw in order of this index; items of equal layers mix by z index.
  int layer = 1;
  Vec2 offset;
  float rotation = 0.0f;
  Vec2 scale{1.0f, 1.0f};
  bool visible = true;

  // Layer space to the logical screen.
  Transform2D get_transform() const { return Transform2D::from(offset, rotation, scale); }

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }
};

}  // namespace engine
