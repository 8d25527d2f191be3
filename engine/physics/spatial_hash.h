#pragma once
// A loose uniform grid over the whole plane, stored as a hash of cells and rebuilt in
// one counting-sort pass, so that a step over thousands of moving shapes costs linear
// time and, once the buffers have grown, allocates nothing. Each item is filed once,
// under the cell of its centre; queries widen by the largest item's extent. Items more
// than half a cell across are kept aside and checked by every query instead. A fitted
// grid picks its cell size at each build from the sizes of its items, so that a query
// for a small shape visits few cells holding few others.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/rounded_box.h"

namespace engine {

class SpatialHash {
 public:
  struct Item {
    RoundedBox box;
    uint32_t layer = 0;
    uint32_t object = 0;  // the owner's slot in the world
    uint32_t serial = 0;  // the owner's serial, to spot a slot reused since the build
    uint32_t flags = 0;   // the world's kind bits
  };

  void set_cell_size(float size);
  float cell_size() const { return cell_size_; }
  // From the next build on, the cell size follows the items (set_cell_size is ignored).
  void fit_cells_to_items() { fitted_ = true; }

  // Building: clear, add every item, build. Queries see the last build.
  void clear() { staged_.clear(); }
  void add(const Item& item) { staged_.push_back({item, 0, 0}); }
  void build();
  bool empty() const { return staged_.empty(); }

  // Calls visit(const Item&) once for every item whose bounds meet [min, max], and for
  // some others near it: the caller tests the shapes.
  template <class F>
  void query(Vec2 min, Vec2 max, F&& visit) const;

  // Visits the items near the segment in stretches of about a cell, nearest first;
  // `visit(item)` keeps `best` at the share of the segment of the nearest hit found so
  // far, and the walk ends once a stretch ends beyond it. Items may come more than once.
  template <class F>
  void walk_segment(Vec2 from, Vec2 to, const float& best, F&& visit) const;

 private:
  struct Slot {
    Item item;
    int32_t cx, cy;  // the cell it is filed under
  };

  // Clamped, so that far-flung shapes cannot overflow the cell coordinates; NaN goes low.
  int32_t cell_of(float v) const {
    constexpr float limit = float(1 << 20);
    v *= inv_cell_;
    v = v > -limit ? (v < limit ? v : limit) : -limit;
    const int32_t i = int32_t(v);
    return i - (float(i) > v);
  }
  uint32_t bucket_of(int32_t cx, int32_t cy) const {
    const uint32_t h = uint32_t(cx) * 0x9E3779B1u ^ uint32_t(cy) * 0x85EBCA77u;
    return (h ^ (h >> 15)) & bucket_mask_;
  }

  void fit_cell_size();

  float cell_size_ = 64.0f;
  float inv_cell_ = 1.0f / 64.0f;
  bool fitted_ = false;
  uint32_t bucket_mask_ = 0;
  Vec2 reach_;                          // the largest half size of a filed item
  std::vector<Slot> staged_;            // the items added since the last clear
  std::vector<uint32_t> item_buckets_;  // build scratch, one per item (UINT32_MAX: set aside)
  std::vector<Slot> slots_;             // grouped by bucket
  std::vector<uint32_t> bucket_start_;  // bucket b holds slots [start[b], start[b + 1])
  std::vector<Item> large_;
  std::vector<float> sizes_;  // fitting scratch, one per item
};

template <class F>
void SpatialHash::query(Vec2 min, Vec2 max, F&& visit) const {
  auto meets = [&](const RoundedBox& box) {
    const Vec2 a = box.min(), b = box.max();
    return a.x <= max.x && min.x <= b.x && a.y <= max.y && min.y <= b.y;
  };
  for (const Item& item : large_) {
    if (meets(item.box)) visit(item);
  }
  if (slots_.empty()) return;
  const int32_t x0 = cell_of(min.x - reach_.x), x1 = cell_of(max.x + reach_.x);
  const int32_t y0 = cell_of(min.y - reach_.y), y1 = cell_of(max.y + reach_.y);
  // A query over far more cells than there are items (a huge shape) is one pass over
  // every item instead.
  if (uint64_t(x1 - x0 + 1) * uint64_t(y1 - y0 + 1) > 4 * uint64_t(slots_.size()) + 4096) {
    for (const Slot& s : slots_) {
      if (s.cx >= x0 && s.cx <= x1 && s.cy >= y0 && s.cy <= y1) visit(s.item);
    }
    return;
  }
  for (int32_t cy = y0; cy <= y1; ++cy) {
    for (int32_t cx = x0; cx <= x1; ++cx) {
      const uint32_t b = bucket_of(cx, cy);
      for (uint32_t i = bucket_start_[b], end = bucket_start_[b + 1]; i < end; ++i) {
        const Slot& s = slots_[i];
        if (s.cx == cx && s.cy == cy) visit(s.item);
      }
    }
  }
}

template <class F>
void SpatialHash::walk_segment(Vec2 from, Vec2 to, const float& best, F&& visit) const {
  for (const Item& item : large_) visit(item);
  if (slots_.empty()) return;
  const Vec2 d = to - from;
  // A hit at share t lies inside its item, whose centre lies within `reach_` of the
  // point at t: the stretch holding t finds it.
  const int stretches = std::max(1, int(std::min(d.length() * inv_cell_, 1e5f)) + 1);
  for (int k = 0; k < stretches; ++k) {
    const float t0 = float(k) / float(stretches), t1 = float(k + 1) / float(stretches);
    const Vec2 a = from + d * t0, b = from + d * t1;
    const Vec2 min{std::min(a.x, b.x), std::min(a.y, b.y)}, max{std::max(a.x, b.x), std::max(a.y, b.y)};
    const int32_t x0 = cell_of(min.x - reach_.x), x1 = cell_of(max.x + reach_.x);
    const int32_t y0 = cell_of(min.y - reach_.y), y1 = cell_of(max.y + reach_.y);
    for (int32_t cy = y0; cy <= y1; ++cy) {
      for (int32_t cx = x0; cx <= x1; ++cx) {
        const uint32_t bucket = bucket_of(cx, cy);
        for (uint32_t i = bucket_start_[bucket], end = bucket_start_[bucket + 1]; i < end; ++i) {
          if (slots_[i].cx == cx && slots_[i].cy == cy) visit(slots_[i].item);
        }
      }
    }
    if (best <= t1) return;
  }
}

}  // namespace engine
