#pragma once
// A map of the game scene, made from a tileset and a layout: a floor of weighted
// variants, a solid wall ring at the edges with filler beyond it (so the camera, which
// may look 30 pixels past the playable area, never shows the void), obstacle clusters
// inside that keep the middle clear for the player's start, the walls as one static
// body, and the invisible `tile_bounds` whose cells in use are the playable area
// drawn in by one cell (the hub's bounds rule).

#include <cstdint>
#include <string>

#include "engine/core/node2d.h"
#include "engine/math/rect2.h"
#include "src/maps/map_tiles.h"

namespace engine {
class TileMap;
class TileWalls;
}  // namespace engine

namespace game {

struct MapLayout {
  std::string tileset;  // "assets/tiles/map_1.json"
  int width = 64;       // cells, wall ring included
  int height = 40;
  uint64_t seed = 1;  // the same map every time
  int obstacle_clusters = 16;
  // Cells around the centre kept free of obstacles.
  int clear_radius = 7;
};

class GameMap : public engine::Node2D {
 public:
  GameMap(std::string name, const MapLayout& layout);

  engine::TileMap* floor() const { return floor_; }
  engine::TileMap* walls() const { return walls_; }
  engine::TileMap* tile_bounds() const { return tile_bounds_; }
  // Whether a world point lies on a wall or obstacle cell.
  bool is_solid_at(engine::Vec2 global) const;
  // The middle of the map, where a run starts.
  engine::Vec2 get_center() const;

 private:
  void build_walls(const MapTiles& tiles);
  void build_obstacles(const MapTiles& tiles, engine::Random& random);
  bool area_free(int x, int y, int w, int h) const;

  MapLayout layout_;
  engine::TileMap* floor_ = nullptr;
  engine::TileMap* walls_ = nullptr;
  engine::TileMap* tile_bounds_ = nullptr;
  engine::TileWalls* tile_walls_ = nullptr;
};

}  // namespace game
