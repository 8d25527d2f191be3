/*
 * Keeps tiles by id over one texture. from_grid fills a set by cutting the texture into equal
 * cells.
 */
#include "engine/render/tile_set.h"

namespace engine {

TileSet::TileSet(std::shared_ptr<const Texture> texture) : texture_(std::move(texture)) {}

std::shared_ptr<TileSet> TileSet::from_grid(std::shared_ptr<const Texture> texture, Vec2 tile_size) {
  auto set = std::make_shared<TileSet>(texture);
  if (!texture || tile_size.x <= 0.0f || tile_size.y <= 0.0f) return set;
  // Partial cells at the right and bottom edges are dropped: 50 texels at 16 give 3 columns, and
  // column 2 of row 1 becomes id 5.
  const int columns = int(float(texture->get_width()) / tile_size.x);
  const int rows = int(float(texture->get_height()) / tile_size.y);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      set->set_tile(r * columns + c, {Vec2{float(c), float(r)} * tile_size, tile_size});
    }
  }
  return set;
}

void TileSet::set_tile(int id, Rect2 region, Vec2 offset) {
  // Creates the tile or reuses it; a redefined tile keeps its solid flag.
  Tile& tile = tiles_[id];
  tile.region = region;
  tile.offset = offset;
}

const TileSet::Tile* TileSet::find(int id) const {
  auto it = tiles_.find(id);
  return it == tiles_.end() ? nullptr : &it->second;
}

void TileSet::set_solid(int id, bool solid) {
  // Unknown ids are ignored, so a tile must be set before it is marked solid.
  if (auto it = tiles_.find(id); it != tiles_.end()) it->second.solid = solid;
}

bool TileSet::is_solid(int id) const {
  const Tile* tile = find(id);
  return tile && tile->solid;
}

}  // namespace engine
