#pragma once
// The playable area of a map and the camera's limits around it, in world pixels.

#include "engine/math/rect2.h"
#include "engine/math/vec2.h"

namespace engine {
class TileMap;
class Camera2D;
}  // namespace engine

namespace game {

struct CameraLimits {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const CameraLimits&) const = default;
};

namespace map_bounds {

// The area in use drawn in by one unscaled cell on every side.
engine::Rect2 from_cells(const engine::Rect2& used_cells, engine::Vec2 cell_size, engine::Vec2 scale);
// From the map's cells in use, its cell size and its scale.
engine::Rect2 of_tile_map(const engine::TileMap& tilemap);
CameraLimits camera_limits(const engine::Rect2& bounds, float margin);
// A negative margin keeps the camera inside the bounds.
void set_camera_bounds(engine::Camera2D& camera, const engine::Rect2& bounds, float margin);

}  // namespace map_bounds
}  // namespace game
