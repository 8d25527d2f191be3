#pragma once
// The solid cells of a tile grid as one static body, so a tile map can hand its wall
// layer to physics without a node per cell. Cell (x, y) is the rectangle from
// (x, y) × cell size to (x + 1, y + 1) × cell size in this node's space; the node
// may be placed anywhere but is not turned or scaled.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/physics/rounded_box.h"
#include "engine/physics/static_body_2d.h"

namespace engine {

struct TileCell {
  int x = 0;
  int y = 0;
};

class TileWalls : public StaticBody2D {
 public:
  explicit TileWalls(std::string name = "tile_walls");

  void set_cell_size(Vec2 size);
  Vec2 get_cell_size() const { return cell_size_; }
  // Replaces every solid cell.
  void set_cells(const std::vector<TileCell>& cells);
  void set_cell(TileCell cell, bool solid);
  void clear_cells();
  bool is_solid(int x, int y) const;

  // In this node's space: whether a solid cell overlaps `box`.
  bool overlaps(const RoundedBox& box) const;
  // Calls fn(cell_box) for every solid cell that meets [min, max].
  template <class F>
  void for_each_solid_box(Vec2 min, Vec2 max, F&& fn) const;
  // First solid cell the segment enters, not counting the one it starts in.
  std::optional<SweepHit> cast_segment(Vec2 from, Vec2 to) const;

 private:
  RoundedBox cell_box(int x, int y) const;
  void cover(TileCell cell);

  Vec2 cell_size_{16.0f, 16.0f};
  int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0;
  std::vector<uint8_t> solid_;  // row-major over the covered cells
};

template <class F>
void TileWalls::for_each_solid_box(Vec2 min, Vec2 max, F&& fn) const {
  if (width_ == 0) return;
  const int ax = std::max(int(std::floor(min.x / cell_size_.x)), x0_);
  const int ay = std::max(int(std::floor(min.y / cell_size_.y)), y0_);
  const int bx = std::min(int(std::floor(max.x / cell_size_.x)), x0_ + width_ - 1);
  const int by = std::min(int(std::floor(max.y / cell_size_.y)), y0_ + height_ - 1);
  for (int y = ay; y <= by; ++y) {
    for (int x = ax; x <= bx; ++x) {
      if (solid_[size_t(y - y0_) * size_t(width_) + size_t(x - x0_)]) fn(cell_box(x, y));
    }
  }
}

}  // namespace engine
