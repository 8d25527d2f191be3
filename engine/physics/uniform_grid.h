#pragma once
// A loose uniform grid, stored as dense arrays over a rectangle of cells and rebuilt in
// one counting-sort pass, so that a step over thousands of moving shapes costs linear
// time and, once the buffers have grown, allocates nothing. Each item is filed once,
// under the cell of its centre; queries widen by the largest item's extent. The items of
// a row of cells lie together, so a query reads one run of items per row. The rectangle
// covers the items, or the bulk of them, with the few far-flung ones filed in its border
// cells (queries clamp to the rectangle too). Items more than half a cell across, or
// without a finite centre, are kept aside and checked by every query instead. A fitted
// grid picks its cell size at each build from the sizes of its items, so that a query for
// a small shape visits few cells holding few others.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/rounded_box.h"

namespace engine {

class CollisionObject2D;

class UniformGrid {
 public:
  struct Item {
    RoundedBox box;
    uint32_t layer = 0;
    uint32_t object = 0;  // the owner's slot in the world
    uint32_t serial = 0;  // the owner's serial, to spot a slot reused since the build
    uint32_t flags = 0;   // the world's kind bits
    Handle<CollisionObject2D> handle;
  };

  void set_cell_size(float size);
  float cell_size() const { return base_cell_; }
  // From the next build on, the cell size follows the items (set_cell_size is ignored).
  void fit_cells_to_items() { fitted_ = true; }

  // Building: clear, add every item, build. Queries see the last build.
  void clear() { staged_.clear(); }
  void add(const Item& item) { staged_.push_back(item); }
  void build();
  bool empty() const { return staged_.empty(); }

  // Calls visit(const Item&) once for every item whose bounds meet [min, max], and for
  // some others near it: the caller tests the shapes. Cells are visited row by row, and
  // the items of a cell in the order they were added.
  template <class F>
  void query(Vec2 min, Vec2 max, F&& visit) const;

  // Visits the items near the segment in stretches of about a cell, nearest first;
  // `visit(item)` keeps `best` at the share of the segment of the nearest hit found so
  // far, and the walk ends once a stretch ends beyond it. Items may come more than once.
  template <class F>
  void walk_segment(Vec2 from, Vec2 to, const float& best, F&& visit) const;

 private:
  // Clamped, so that far-flung shapes cannot overflow the cell coordinates; NaN goes low.
  int32_t cell_of(float v) const {
    constexpr float limit = float(1 << 20);
    v *= inv_cell_;
    v = v > -limit ? (v < limit ? v : limit) : -limit;
    const int32_t i = int32_t(v);
    return i - (float(i) > v);
  }
  void use_cell_size(float size);
  void fit_cell_size();
  // Sets the grid's rectangle to the cells the filed items fall in, or to those the bulk
  // of them fall in; false when even that takes too many cells for their number.
  bool fit_rectangle(uint32_t filed);
  bool try_rectangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t filed);
  uint32_t cell_index(Vec2 centre) const;
  template <class F>
  void visit_cells(Vec2 min, Vec2 max, F&& visit) const;

  float cell_size_ = 64.0f;
  float inv_cell_ = 1.0f / 64.0f;
  float base_cell_ = 64.0f;  // the size asked for or fitted; a sparse build may coarsen it
  bool fitted_ = false;
  Vec2 reach_;                        // the largest half size of a filed item
  int32_t x0_ = 0, y0_ = 0;           // the first cell of the grid's rectangle
  int32_t width_ = 0, height_ = 0;    // in cells; 0 when nothing is filed
  std::vector<Item> staged_;          // the items added since the last clear
  std::vector<uint32_t> item_cells_;  // build scratch, one per item (UINT32_MAX: set aside)
  std::vector<Item> slots_;           // grouped by cell, row by row
  std::vector<uint32_t> cell_start_;  // cell c holds slots [start[c], start[c + 1])
  std::vector<Item> large_;
  std::vector<float> sizes_;      // fitting scratch, one per item
  std::vector<int32_t> spreads_;  // fitting scratch, one per filed item
};

template <class F>
void UniformGrid::visit_cells(Vec2 min, Vec2 max, F&& visit) const {
  // Clamped rather than cut: the border cells hold the items beyond them.
  const int32_t x0 = std::clamp(cell_of(min.x - reach_.x) - x0_, 0, width_ - 1);
  const int32_t x1 = std::clamp(cell_of(max.x + reach_.x) - x0_, 0, width_ - 1);
  const int32_t y0 = std::clamp(cell_of(min.y - reach_.y) - y0_, 0, height_ - 1);
  const int32_t y1 = std::clamp(cell_of(max.y + reach_.y) - y0_, 0, height_ - 1);
  for (int32_t cy = y0; cy <= y1; ++cy) {
    const uint32_t row = uint32_t(cy) * uint32_t(width_);
    for (uint32_t i = cell_start_[row + uint32_t(x0)], end = cell_start_[row + uint32_t(x1) + 1]; i < end;
         ++i)
      visit(slots_[i]);
  }
}

template <class F>
void UniformGrid::query(Vec2 min, Vec2 max, F&& visit) const {
  auto meets = [&](const RoundedBox& box) {
    const Vec2 a = box.min(), b = box.max();
    return a.x <= max.x && min.x <= b.x && a.y <= max.y && min.y <= b.y;
  };
  for (const Item& item : large_) {
    if (meets(item.box)) visit(item);
  }
  if (!slots_.empty()) visit_cells(min, max, visit);
}

template <class F>
void UniformGrid::walk_segment(Vec2 from, Vec2 to, const float& best, F&& visit) const {
  for (const Item& item : large_) visit(item);
  if (slots_.empty()) return;
  const Vec2 d = to - from;
  // A hit at share t lies inside its item, whose centre lies within `reach_` of the
  // point at t: the stretch holding t finds it.
  const int stretches = std::max(1, int(std::min(d.length() * inv_cell_, 1e5f)) + 1);
  for (int k = 0; k < stretches; ++k) {
    const float t0 = float(k) / float(stretches), t1 = float(k + 1) / float(stretches);
    const Vec2 a = from + d * t0, b = from + d * t1;
    visit_cells({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, visit);
    if (best <= t1) return;
  }
}

}  // namespace engine
