#pragma once
// An overlap area the size of the visible view (less 5 pixels a side) that follows its
// parent (the player) and stays where the camera's centre can be inside the map
// bounds widened by 30 pixels, so it covers what is on screen. Enemy bodies whose hurt
// box it overlaps are in the group "targets", the registry that spells aim at, and
// leave it when they go off screen.

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"

namespace game {

class TargetArea : public engine::Area2D {
 public:
  static constexpr const char* SCENE = "src/components/target_area/target_area";
  static constexpr float MARGIN = 30.0f;
  static constexpr float INSET = 5.0f;

  TargetArea();

  engine::Vec2 half_size;
  float limit_left = 0.0f;
  float limit_right = 0.0f;
  float limit_top = 0.0f;
  float limit_bottom = 0.0f;
  engine::Handle<engine::Node> follow;

  engine::CollisionShape2D* collision_shape_2d;

  // Fits the shape and the limits to a view of this size in world pixels.
  void resize(engine::Vec2 view_size);
  // The limits for the current map bounds.
  void set_limits();

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  // The current camera's view, or the logical screen without one.
  engine::Vec2 view_size() const;
  void _on_area_entered(engine::Area2D* area);
  void _on_area_exited(engine::Area2D* area);
};

}  // namespace game
