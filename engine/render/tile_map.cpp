/*
 * Stores only the used cells, in a map whose 64-bit keys sort by row and then column. That order
 * carries the rest: the first and last keys give the top and bottom rows, neighbours in a row
 * follow each other so solid runs can be merged in one pass, and drawing looks up just the visible
 * stretch of each row.
 */
#include "engine/render/tile_map.h"

#include <algorithm>
#include <cmath>

#include "engine/core/property_field.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {

// Flipping the sign bit keeps the order of signed values in unsigned keys.
uint32_t ordered(int v) {
  return uint32_t(v) ^ 0x80000000u;
}

}  // namespace

TileMap::TileMap(std::string name) : Node2D(std::move(name)) {
  set_drawing();
}

const PropertyTable& TileMap::class_properties() {
  static const PropertyTable table{&Node2D::class_properties(), {field("cell_size", &TileMap::cell_size)}};
  return table;
}

// The row fills the high half, so it decides the order before the column does. Column -1 becomes
// 0x7FFFFFFF and column 0 becomes 0x80000000, so -1 sorts first.
uint64_t TileMap::key(int x, int y) {
  return uint64_t(ordered(y)) << 32 | ordered(x);
}

// Undoes key: flipping the same bit a second time restores the signed value.
Cell TileMap::cell_of(uint64_t key) {
  return {int(uint32_t(key) ^ 0x80000000u), int(uint32_t(key >> 32) ^ 0x80000000u)};
}

void TileMap::set_cell(int x, int y, int tile_id) {
  if (tile_id < 0) {
    // Emptied cells leave the map, so no stored id is negative and INVALID_CELL cannot be mistaken
    // for a tile.
    cells_.erase(key(x, y));
  } else {
    cells_[key(x, y)] = tile_id;
  }
}

int TileMap::get_cell(int x, int y) const {
  auto it = cells_.find(key(x, y));
  return it == cells_.end() ? INVALID_CELL : it->second;
}

std::vector<Cell> TileMap::get_used_cells() const {
  std::vector<Cell> cells;
  cells.reserve(cells_.size());
  for (const auto& [k, id] : cells_) cells.push_back(cell_of(k));
  return cells;
}

Rect2 TileMap::get_used_rect() const {
  if (cells_.empty()) return {};
  const Cell first = cell_of(cells_.begin()->first);
  int left = first.x, right = first.x;
  const int top = first.y, bottom = cell_of(cells_.rbegin()->first).y;
  // Rows come from the ends of the map, but any cell may be the leftmost or rightmost, so columns
  // need a full scan. Cells (2, 1) and (4, 3) give position (2, 1) and size (3, 3).
  for (const auto& [k, id] : cells_) {
    const Cell c = cell_of(k);
    left = std::min(left, c.x);
    right = std::max(right, c.x);
  }
  return {float(left), float(top), float(right - left + 1), float(bottom - top + 1)};
}

Cell TileMap::world_to_map(Vec2 local) const {
  // Rounds down, not towards zero: with 16-unit cells, x = -1 is in column -1, where a plain cast
  // would give 0.
  return {int(std::floor(local.x / cell_size.x)), int(std::floor(local.y / cell_size.y))};
}

std::vector<Rect2> TileMap::solid_cell_rects() const {
  std::vector<Rect2> rects;
  if (!tile_set) return rects;
  const Transform2D to_world = get_global_transform();
  auto emit_run = [&](Cell start, int length) {
    // Takes the run's two opposite corners to world space; expand_to then spans them whichever way
    // round they land.
    const Vec2 a = to_world.xform(map_to_world(start));
    const Vec2 b = to_world.xform(map_to_world({start.x + length, start.y + 1}));
    rects.push_back(Rect2{a, {}}.expand_to(b));
  };
  bool open = false;
  Cell start;
  int length = 0;
  for (const auto& [k, id] : cells_) {
    const Cell c = cell_of(k);
    const bool solid = tile_set->is_solid(id);
    // A run ends at a cell that is not solid, a new row or a gap. Solid cells at columns 0, 1 and
    // 3 of a row give one run of length 2 and one of length 1.
    if (open && (!solid || c.y != start.y || c.x != start.x + length)) {
      emit_run(start, length);
      open = false;
    }
    if (!solid) continue;
    if (!open) {
      open = true;
      start = c;
      length = 0;
    }
    ++length;
  }
  // No further cell comes to close the last run.
  if (open) emit_run(start, length);
  return rects;
}

void TileMap::_draw(Canvas& canvas) {
  if (!tile_set || !tile_set->texture() || cells_.empty()) return;
  const Texture& texture = *tile_set->texture();
  // One cell of slack on each side lets tall or offset tiles reach in from outside.
  const Rect2 view = canvas.get_visible_rect();
  const Cell from = world_to_map(view.position - cell_size);
  const Cell to = world_to_map(view.end() + cell_size);
  // Limits the rows to those between the first and last used, so a large view over a small map
  // does not loop through empty rows.
  const int top = std::max(from.y, cell_of(cells_.begin()->first).y);
  const int bottom = std::min(to.y, cell_of(cells_.rbegin()->first).y);
  for (int y = top; y <= bottom; ++y) {
    // Starts at the first used cell at or right of from.x and stops past to.x, so empty cells cost
    // nothing.
    for (auto it = cells_.lower_bound(key(from.x, y)); it != cells_.end() && it->first <= key(to.x, y);
         ++it) {
      const TileSet::Tile* tile = tile_set->find(it->second);
      if (!tile) continue;
      const Vec2 corner = map_to_world(cell_of(it->first)) + tile->offset;
      canvas.draw_texture_rect_region(texture, {corner, tile->region.size}, tile->region);
    }
  }
}

}  // namespace engine
