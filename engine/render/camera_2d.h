#pragma once
// The view onto the world: follows its parent (it is a child of what it watches),
// shows the logical screen's worth of world times `zoom`, and keeps the view inside
// its limits. One camera of a tree is current; without one the world's origin is
// the screen's top-left corner.

#include "engine/core/node2d.h"
#include "engine/math/rect2.h"

namespace engine {

class SceneTree;

class Camera2D : public Node2D {
 public:
  static constexpr int NO_LIMIT = 10000000;

  explicit Camera2D(std::string name = {});

  // World pixels per screen pixel: smaller values show the world larger, (0.5, 0.5)
  // doubles it.
  Vec2 zoom{1.0f, 1.0f};
  // Added to the position the camera aims at.
  Vec2 offset;
  // Edges of the world the view never crosses. A view wider (or higher) than its
  // limits is centred between them.
  int limit_left = -NO_LIMIT;
  int limit_top = -NO_LIMIT;
  int limit_right = NO_LIMIT;
  int limit_bottom = NO_LIMIT;

  // Makes this the camera of its tree (now or when it enters one). Of several current
  // cameras the one made current last is used, so when it goes the one before it
  // takes over (a death close-up, then back to the player's).
  void make_current();
  void clear_current();
  // Whether its tree draws through it (outside a tree: whether it will on entering).
  bool is_current() const;
  // The current camera inside `tree`, or null.
  static Camera2D* get_current(const SceneTree& tree);

  // Where it aims: its global position plus the offset, before the limits.
  Vec2 get_camera_position() const { return get_global_position() + offset; }
  // The world point at the centre of the screen, limits applied.
  Vec2 get_screen_center() const { return get_view_rect().center(); }
  // The part of the world on screen.
  Rect2 get_view_rect() const;
  // World to logical screen.
  Transform2D get_view_transform() const;
  Vec2 world_to_screen(Vec2 world) const { return get_view_transform().xform(world); }
  Vec2 screen_to_world(Vec2 screen) const { return get_view_transform().affine_inverse().xform(screen); }

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 private:
  bool current_ = false;
  uint64_t current_stamp_ = 0;
};

}  // namespace engine
