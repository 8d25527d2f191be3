#pragma once
// The line left behind a fast projectile: every frame it adds its parent's world
// position as a point and drops the oldest beyond `max_length`. It draws in world
// space although it hangs under the moving node, so its points stay where the
// projectile passed.

#include "engine/render/line_2d.h"

namespace game {

class Trail : public engine::Line2D {
 public:
  explicit Trail(std::string name = "trail");

  int max_length = 20;

  // The inverse of the parent's world transform: the trail's own world transform is
  // the identity whatever its parent does.
  engine::Transform2D get_transform() const override;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _process(double delta) override;

 private:
  const engine::CanvasItem* parent_item() const;
};

}  // namespace game
