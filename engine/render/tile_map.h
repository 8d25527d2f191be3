#pragma once
// A grid of tiles painted from a TileSet. Cells are whole-number coordinates; only
// the cells on screen are drawn, row by row from the top so taller tiles overlap
// the row above. Solid cells can be handed to physics as world rectangles.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/math/rect2.h"
#include "engine/render/tile_set.h"

namespace engine {

struct Cell {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Cell&) const = default;
};

class TileMap : public Node2D {
 public:
  static constexpr int INVALID_CELL = -1;

  explicit TileMap(std::string name = {});

  std::shared_ptr<const TileSet> tile_set;
  Vec2 cell_size{16.0f, 16.0f};

  // A tile id below 0 empties the cell.
  void set_cell(int x, int y, int tile_id);
  // INVALID_CELL when empty.
  int get_cell(int x, int y) const;
  void clear() { cells_.clear(); }

  // Row by row from the top.
  std::vector<Cell> get_used_cells() const;
  // The cells in use, in cell units (empty when none).
  Rect2 get_used_rect() const;

  // The top-left corner of a cell in the map's own space, and back.
  Vec2 map_to_world(Cell cell) const { return {float(cell.x) * cell_size.x, float(cell.y) * cell_size.y}; }
  Cell world_to_map(Vec2 local) const;

  // The solid cells as rectangles in world space (through the global transform; runs
  // of solid cells along a row are merged into one).
  std::vector<Rect2> solid_cell_rects() const;

  // Drawn whenever it is visible.
  void _draw(Canvas& canvas) override;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 private:
  // Ordered by row, then column, for row-wise drawing and range lookups.
  static uint64_t key(int x, int y);
  static Cell cell_of(uint64_t key);

  std::map<uint64_t, int> cells_;
};

}  // namespace engine
