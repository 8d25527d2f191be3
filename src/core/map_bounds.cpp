/*
 * Works out the playable rectangle of a tile map and, from it, the limits at which a camera stops.
 */
#include "src/core/map_bounds.h"

#include "engine/render/camera_2d.h"
#include "engine/render/tile_map.h"

namespace game::map_bounds {

// Insets the scaled map by one unscaled cell on every side. Ten cells of 16 from 0 at scale 2
// cover 0 to 320; the result starts at 16 and is 288 wide, ending at 304.
engine::Rect2 from_cells(const engine::Rect2& used_cells, engine::Vec2 cell_size, engine::Vec2 scale) {
  const engine::Vec2& c = cell_size;
  const engine::Vec2& s = scale;
  return engine::Rect2{used_cells.position.x * c.x * s.x + c.x, used_cells.position.y * c.y * s.y + c.y,
                       used_cells.size.x * c.x * s.x - 2 * c.x, used_cells.size.y * c.y * s.y - 2 * c.y};
}

engine::Rect2 of_tile_map(const engine::TileMap& tilemap) {
  return from_cells(tilemap.get_used_rect(), tilemap.cell_size, tilemap.scale);
}

CameraLimits camera_limits(const engine::Rect2& bounds, float margin) {
  return {bounds.position.x - margin, bounds.position.y - margin, bounds.end().x + margin,
          bounds.end().y + margin};
}

void set_camera_bounds(engine::Camera2D& camera, const engine::Rect2& bounds, float margin) {
  const CameraLimits limits = camera_limits(bounds, margin);
  // The casts drop the fraction towards zero, so -14.5 becomes -14.
  camera.limit_left = int(limits.left);
  camera.limit_top = int(limits.top);
  camera.limit_right = int(limits.right);
  camera.limit_bottom = int(limits.bottom);
}

}  // namespace game::map_bounds
