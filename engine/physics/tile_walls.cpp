/*
 * Keeps a grid of solid cells as one byte each, row by row, over the smallest rectangle that has
 * been needed so far, and tests boxes and segments against it. Edits grow that rectangle as
 * required; cells outside it read as empty, and a width of 0 means there are none. Positions are
 * in the walls' own space, where cell (0, 0) has its lowest corner at the origin.
 */
#include "engine/physics/tile_walls.h"

#include <algorithm>
#include <cmath>

namespace engine {

TileWalls::TileWalls(std::string name) : StaticBody2D(std::move(name), Kind::TILES) {}

void TileWalls::set_cell_size(Vec2 size) {
  // The floor keeps the divisions by the cell size in cast_segment away from zero.
  cell_size_ = {std::max(size.x, 1e-3f), std::max(size.y, 1e-3f)};
}

void TileWalls::clear_cells() {
  x0_ = y0_ = width_ = height_ = 0;
  solid_.clear();
}

void TileWalls::set_cells(const std::vector<TileCell>& cells) {
  clear_cells();
  if (cells.empty()) return;
  int ax = cells[0].x, ay = cells[0].y, bx = ax, by = ay;
  for (const TileCell& c : cells) {
    ax = std::min(ax, c.x);
    ay = std::min(ay, c.y);
    bx = std::max(bx, c.x);
    by = std::max(by, c.y);
  }
  x0_ = ax;
  y0_ = ay;
  width_ = bx - ax + 1;
  height_ = by - ay + 1;
  // Storage follows the rectangle, not the number of cells: (-2, 0) and (3, 1) need 6 by 2 bytes,
  // and (3, 1) lands at 1 * 6 + 5 = 11. A repeated cell just sets its byte again.
  solid_.assign(size_t(width_) * size_t(height_), 0);
  for (const TileCell& c : cells) solid_[size_t(c.y - y0_) * size_t(width_) + size_t(c.x - x0_)] = 1;
}

void TileWalls::cover(TileCell cell) {
  if (width_ > 0 && cell.x >= x0_ && cell.y >= y0_ && cell.x < x0_ + width_ && cell.y < y0_ + height_) return;
  const int ax = width_ ? std::min(x0_, cell.x) : cell.x, ay = width_ ? std::min(y0_, cell.y) : cell.y;
  const int bx = width_ ? std::max(x0_ + width_ - 1, cell.x) : cell.x;
  const int by = width_ ? std::max(y0_ + height_ - 1, cell.y) : cell.y;
  std::vector<uint8_t> grown(size_t(bx - ax + 1) * size_t(by - ay + 1), 0);
  // Old cells shift by the distance the low corner moved: growing from x0_ = 0 to ax = -3 puts old
  // column 0 in column 3. The members must keep their old values until this copy is done.
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      grown[size_t(y + y0_ - ay) * size_t(bx - ax + 1) + size_t(x + x0_ - ax)] =
          solid_[size_t(y) * size_t(width_) + size_t(x)];
    }
  }
  x0_ = ax;
  y0_ = ay;
  width_ = bx - ax + 1;
  height_ = by - ay + 1;
  solid_ = std::move(grown);
}

void TileWalls::set_cell(TileCell cell, bool solid) {
  // Clearing an empty cell must not grow the rectangle. Clearing a solid one never shrinks it.
  if (!solid && !is_solid(cell.x, cell.y)) return;
  cover(cell);
  solid_[size_t(cell.y - y0_) * size_t(width_) + size_t(cell.x - x0_)] = solid ? 1 : 0;
}

bool TileWalls::is_solid(int x, int y) const {
  if (x < x0_ || y < y0_ || x >= x0_ + width_ || y >= y0_ + height_) return false;
  return solid_[size_t(y - y0_) * size_t(width_) + size_t(x - x0_)] != 0;
}

RoundedBox TileWalls::cell_box(int x, int y) const {
  const Vec2 half = cell_size_ * 0.5f;
  return {Vec2{float(x) * cell_size_.x, float(y) * cell_size_.y} + half, half, 0.0f};
}

bool TileWalls::overlaps(const RoundedBox& box) const {
  bool hit = false;
  for_each_solid_box(box.min(), box.max(), [&](const RoundedBox& cell) { hit = hit || cell.overlaps(box); });
  return hit;
}

std::optional<SweepHit> TileWalls::cast_segment(Vec2 from, Vec2 to) const {
  if (width_ == 0) return std::nullopt;
  const Vec2 d = to - from;
  // The walk goes from cell to neighbouring cell. The cell holding `from` is never tested, so a
  // segment that starts in a solid cell does not hit that one.
  int cx = int(std::floor(from.x / cell_size_.x)), cy = int(std::floor(from.y / cell_size_.y));
  const int ex = int(std::floor(to.x / cell_size_.x)), ey = int(std::floor(to.y / cell_size_.y));
  const int sx = d.x > 0 ? 1 : -1, sy = d.y > 0 ? 1 : -1;
  const float inf = 1e30f;
  const float dtx = d.x != 0.0f ? std::abs(cell_size_.x / d.x) : inf;
  const float dty = d.y != 0.0f ? std::abs(cell_size_.y / d.y) : inf;
  // Share of the segment at which the next column edge is crossed: with cells 16 wide, from.x = 8
  // and d.x = 32, tx starts at 0.25 and grows by 0.5.
  float tx = d.x != 0.0f ? (float(cx + (sx > 0 ? 1 : 0)) * cell_size_.x - from.x) / d.x : inf;
  float ty = d.y != 0.0f ? (float(cy + (sy > 0 ? 1 : 0)) * cell_size_.y - from.y) / d.y : inf;
  const int steps = std::abs(ex - cx) + std::abs(ey - cy);
  for (int n = 0; n < steps; ++n) {
    float t;
    Vec2 normal;
    if (tx < ty) {
      cx += sx;
      t = tx;
      tx += dtx;
      normal = {float(-sx), 0.0f};
    } else {
      cy += sy;
      t = ty;
      ty += dty;
      normal = {0.0f, float(-sy)};
    }
    if (t > 1.0f) return std::nullopt;
    if (is_solid(cx, cy)) return SweepHit{std::max(t, 0.0f), normal};
  }
  return std::nullopt;
}

}  // namespace engine
