#pragma once
// Tells whether a rectangle around its node lies on screen: inside the view of the
// tree's current camera, or of the logical screen at the world's origin without one.

#include "engine/core/node2d.h"
#include "engine/math/rect2.h"

namespace game {

class VisibilityNotifier2D : public engine::Node2D {
 public:
  explicit VisibilityNotifier2D(std::string name = "visibility_notifier_2d");

  // In the node's own space.
  engine::Rect2 rect{{-10.0f, -10.0f}, {20.0f, 20.0f}};

  bool is_on_screen() const;
};

}  // namespace game
