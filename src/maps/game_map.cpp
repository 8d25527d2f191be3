/*
 * Builds the whole map in the constructor: floor and bounds, then the wall ring, then obstacles on
 * the same layer as the walls, and last one body from that layer's solid cells. The order matters,
 * since obstacles are tested against the cells already set and the body takes only what is there
 * when it is made. One generator seeded from the layout serves the floor first and the obstacles
 * after it, so an extra draw in either changes everything that follows. The position queries read
 * the finished layers.
 */
#include "src/maps/game_map.h"

#include <cmath>
#include <memory>

#include "engine/physics/tile_walls.h"
#include "engine/render/tile_map.h"

namespace game {

namespace {

// Obstacle cluster shapes as cell offsets: singles, pairs, a short wall and an L.
struct Shape {
  // The box must enclose all the cells, because both the free-area test and the range of positions
  // go by it alone.
  int w, h;
  std::vector<engine::Cell> cells;
};
const Shape kShapes[] = {
    {1, 1, {{0, 0}}},
    {2, 1, {{0, 0}, {1, 0}}},
    {1, 2, {{0, 0}, {0, 1}}},
    {3, 1, {{0, 0}, {1, 0}, {2, 0}}},
    {2, 2, {{0, 0}, {1, 0}, {0, 1}}},
    {2, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
};

// Cells beyond the border ring, deep enough for the camera's 30-pixel margin.
constexpr int kFillDepth = 2;

}  // namespace

GameMap::GameMap(std::string name, const MapLayout& layout) : Node2D(std::move(name)), layout_(layout) {
  const MapTiles tiles = MapTiles::load(layout_.tileset);
  engine::Random random(layout_.seed);

  // The node takes ownership of each layer; the members are plain pointers to its children.
  floor_ = add_child(std::make_unique<engine::TileMap>("floor"));
  walls_ = add_child(std::make_unique<engine::TileMap>("walls"));
  tile_bounds_ = add_child(std::make_unique<engine::TileMap>("tile_bounds"));
  tile_walls_ = add_child(std::make_unique<engine::TileWalls>("tile_walls"));
  floor_->tile_set = walls_->tile_set = tiles.tile_set();
  tile_bounds_->visible = false;

  for (int y = 0; y < layout_.height; ++y) {
    for (int x = 0; x < layout_.width; ++x) {
      floor_->set_cell(x, y, tiles.random_floor(random));
      // The id only marks the cell as used: this layer is hidden and gets no tile set here.
      tile_bounds_->set_cell(x, y, 0);
    }
  }
  build_walls(tiles);
  build_obstacles(tiles, random);

  std::vector<engine::TileCell> solid;
  for (const engine::Cell& cell : walls_->get_used_cells()) {
    // The tile set decides what blocks, so a tile on this layer without the solid flag is drawn
    // but left out of the body.
    if (tiles.tile_set()->is_solid(walls_->get_cell(cell.x, cell.y))) solid.push_back({cell.x, cell.y});
  }
  tile_walls_->set_cell_size(walls_->cell_size);
  tile_walls_->set_cells(solid);
}

void GameMap::build_walls(const MapTiles& tiles) {
  const int right = layout_.width - 1;
  const int bottom = layout_.height - 1;
  // The loops reach past the layout on every side: a width of 64 runs x from -2 to 65, with the
  // ring itself at 0 and 63.
  for (int y = -kFillDepth; y <= bottom + kFillDepth; ++y) {
    for (int x = -kFillDepth; x <= right + kFillDepth; ++x) {
      const bool outside = x < 0 || y < 0 || x > right || y > bottom;
      const bool left_edge = x == 0, right_edge = x == right, top_edge = y == 0, bottom_edge = y == bottom;
      std::string_view name;
      if (outside) {
        name = "wall_fill";
      } else if (top_edge && left_edge) {
        name = "wall_top_left";
      } else if (top_edge && right_edge) {
        name = "wall_top_right";
      } else if (bottom_edge && left_edge) {
        name = "wall_bottom_left";
      } else if (bottom_edge && right_edge) {
        name = "wall_bottom_right";
      } else if (top_edge) {
        name = "wall_top";
      } else if (bottom_edge) {
        name = "wall_bottom";
      } else if (left_edge) {
        name = "wall_left";
      } else if (right_edge) {
        name = "wall_right";
      } else {
        // Inner cells stay unset, which is what area_free takes as room for obstacles.
        continue;
      }
      walls_->set_cell(x, y, tiles.id(name));
    }
  }
}

bool GameMap::area_free(int x, int y, int w, int h) const {
  // One cell of floor is kept around every cluster, so nothing is walled in.
  for (int cy = y - 1; cy <= y + h; ++cy) {
    for (int cx = x - 1; cx <= x + w; ++cx) {
      if (walls_->get_cell(cx, cy) != engine::TileMap::INVALID_CELL) return false;
    }
  }
  return true;
}

void GameMap::build_obstacles(const MapTiles& tiles, engine::Random& random) {
  if (tiles.obstacles().empty()) return;
  const float cx = float(layout_.width) / 2.0f, cy = float(layout_.height) / 2.0f;
  int placed = 0;
  // At most 20 tries per wanted cluster, so a crowded map ends up with fewer clusters instead of
  // looping without end.
  for (int attempt = 0; attempt < layout_.obstacle_clusters * 20 && placed < layout_.obstacle_clusters;
       ++attempt) {
    const Shape& shape = kShapes[random.randi_range(0, int64_t(std::size(kShapes)) - 1)];
    // At width 64 a 3-cell wall starts at x 3 to 57, so its last cell is at most 59 and clear of
    // the ring at 63. The width must be at least 7 + w for the range to hold a value.
    const int x = int(random.randi_range(3, layout_.width - 4 - shape.w));
    const int y = int(random.randi_range(3, layout_.height - 4 - shape.h));
    // Measured in cells from the middle of the shape's first cell: on a 64 by 40 map, (24, 20)
    // lies about 7.52 from the centre and passes a radius of 7.
    if (std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) < float(layout_.clear_radius)) continue;
    if (!area_free(x, y, shape.w, shape.h)) continue;
    // One tile is drawn for the whole cluster, so its cells match.
    const int tile = tiles.obstacles()[size_t(random.randi_range(0, int64_t(tiles.obstacles().size()) - 1))];
    for (const engine::Cell& cell : shape.cells) walls_->set_cell(x + cell.x, y + cell.y, tile);
    ++placed;
  }
}

// The point goes through the layer's local space before it becomes a cell, so the answer holds for
// a map that is moved.
bool GameMap::is_solid_at(engine::Vec2 global) const {
  const engine::Cell cell = walls_->world_to_map(walls_->to_local(global));
  return walls_->tile_set && walls_->tile_set->is_solid(walls_->get_cell(cell.x, cell.y));
}

engine::Vec2 GameMap::get_center() const {
  return to_global({float(layout_.width) * floor_->cell_size.x / 2.0f,
                    float(layout_.height) * floor_->cell_size.y / 2.0f});
}

}  // namespace game
