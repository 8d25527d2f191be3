#pragma once
// The tiles a TileMap paints with: tile ids mapped to regions of one texture, each
// with a drawing offset and whether it is solid (a wall for physics).

#include <memory>
#include <unordered_map>

#include "engine/render/texture_region.h"

namespace engine {

class TileSet {
 public:
  struct Tile {
    Rect2 region;
    Vec2 offset;  // from the cell's top-left corner (tall walls reach up)
    bool solid = false;
  };

  explicit TileSet(std::shared_ptr<const Texture> texture = {});
  // Every cell of the texture as a tile, ids counted row by row from 0.
  static std::shared_ptr<TileSet> from_grid(std::shared_ptr<const Texture> texture, Vec2 tile_size);

  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  void set_tile(int id, Rect2 region, Vec2 offset = {});
  // Null for an unknown id.
  const Tile* find(int id) const;
  void set_solid(int id, bool solid);
  bool is_solid(int id) const;

 private:
  std::shared_ptr<const Texture> texture_;
  std::unordered_map<int, Tile> tiles_;
};

}  // namespace engine
