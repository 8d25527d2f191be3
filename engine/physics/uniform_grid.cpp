#include "engine/physics/uniform_grid.h"

#include <cmath>

namespace engine {
namespace {

constexpr uint32_t kSetAside = UINT32_MAX;
// A fitted cell is this many times the half size that nine items in ten stay within:
// a query for such an item then visits at most two by two cells, and only the rare
// items over twice that size are set aside.
constexpr float kFitFactor = 4.0f;
constexpr float kFitShare = 0.9f;
constexpr float kMinFittedCell = 4.0f;
constexpr float kMaxFittedCell = 4096.0f;
// Cells a build may spend on its items before it coarsens them: a few per item, and
// enough for a small world whatever its count.
constexpr uint64_t kCellsPerItem = 4;
constexpr uint64_t kFreeCells = 4096;
// With this many items or more, a rectangle too big for them may leave out the farthest
// hundredth on each side.
constexpr uint32_t kBulkMinItems = 100;
constexpr std::ptrdiff_t kBulkShare = 100;

}  // namespace

void UniformGrid::set_cell_size(float size) {
  base_cell_ = std::max(size, 1.0f);
  use_cell_size(base_cell_);
}

void UniformGrid::use_cell_size(float size) {
  cell_size_ = size;
  inv_cell_ = 1.0f / cell_size_;
}

void UniformGrid::fit_cell_size() {
  if (staged_.empty()) return;
  sizes_.resize(staged_.size());
  for (size_t i = 0; i < staged_.size(); ++i) {
    const RoundedBox& b = staged_[i].box;
    const float size = std::max(b.half.x, b.half.y) + b.radius;
    sizes_[i] = size >= 0.0f ? size : 0.0f;  // NaN would break the ordering
  }
  const auto at = sizes_.begin() + std::ptrdiff_t(float(sizes_.size() - 1) * kFitShare);
  std::nth_element(sizes_.begin(), at, sizes_.end());
  set_cell_size(std::clamp(kFitFactor * *at, kMinFittedCell, kMaxFittedCell));
}

bool UniformGrid::try_rectangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t filed) {
  const uint64_t width = uint64_t(int64_t(x1) - x0 + 1), height = uint64_t(int64_t(y1) - y0 + 1);
  if (width * height > kCellsPerItem * filed + kFreeCells) return false;
  x0_ = x0;
  y0_ = y0;
  width_ = int32_t(width);
  height_ = int32_t(height);
  return true;
}

bool UniformGrid::fit_rectangle(uint32_t filed) {
  int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
  for (size_t i = 0; i < staged_.size(); ++i) {
    if (item_cells_[i] == kSetAside) continue;
    const int32_t cx = cell_of(staged_[i].box.center.x), cy = cell_of(staged_[i].box.center.y);
    x0 = std::min(x0, cx);
    x1 = std::max(x1, cx);
    y0 = std::min(y0, cy);
    y1 = std::max(y1, cy);
  }
  if (try_rectangle(x0, y0, x1, y1, filed)) return true;
  if (filed < kBulkMinItems) return false;
  // The cells between the first and the last hundredth of the items on each axis.
  auto bulk = [&](bool vertical, int32_t& low, int32_t& high) {
    spreads_.clear();
    for (size_t i = 0; i < staged_.size(); ++i) {
      if (item_cells_[i] != kSetAside)
        spreads_.push_back(cell_of(vertical ? staged_[i].box.center.y : staged_[i].box.center.x));
    }
    const auto last = std::ptrdiff_t(spreads_.size() - 1);
    const auto at_low = spreads_.begin() + last / kBulkShare,
               at_high = spreads_.end() - 1 - last / kBulkShare;
    std::nth_element(spreads_.begin(), at_low, spreads_.end());
    low = *at_low;
    std::nth_element(at_low, at_high, spreads_.end());
    high = *at_high;
  };
  bulk(false, x0, x1);
  bulk(true, y0, y1);
  return try_rectangle(x0, y0, x1, y1, filed);
}

uint32_t UniformGrid::cell_index(Vec2 centre) const {
  const auto cx = uint32_t(std::clamp(cell_of(centre.x) - x0_, 0, width_ - 1));
  const auto cy = uint32_t(std::clamp(cell_of(centre.y) - y0_, 0, height_ - 1));
  return cy * uint32_t(width_) + cx;
}

void UniformGrid::build() {
  if (fitted_) fit_cell_size();
  use_cell_size(base_cell_);
  large_.clear();
  reach_ = {};
  item_cells_.resize(staged_.size());
  const float limit = base_cell_ * 0.5f;
  uint32_t filed = 0;
  for (size_t i = 0; i < staged_.size(); ++i) {
    const Item& item = staged_[i];
    const Vec2 half = item.box.half + Vec2{item.box.radius, item.box.radius};
    if (half.x > limit || half.y > limit || !std::isfinite(item.box.center.x) ||
        !std::isfinite(item.box.center.y)) {
      large_.push_back(item);
      item_cells_[i] = kSetAside;
      continue;
    }
    reach_ = {std::max(reach_.x, half.x), std::max(reach_.y, half.y)};
    item_cells_[i] = 0;
    ++filed;
  }
  slots_.resize(filed);
  if (filed == 0) {
    width_ = height_ = 0;
    return;
  }
  // Items spread thin over a wide plane would need more cells than they are worth.
  while (!fit_rectangle(filed)) use_cell_size(cell_size_ * 2.0f);
  const uint32_t cells = uint32_t(width_) * uint32_t(height_);
  cell_start_.assign(cells + 1, 0);
  for (size_t i = 0; i < staged_.size(); ++i) {
    if (item_cells_[i] == kSetAside) continue;
    item_cells_[i] = cell_index(staged_[i].box.center);
    ++cell_start_[item_cells_[i]];
  }
  // Counts become cell ends; filling each cell from its end leaves its start.
  for (uint32_t c = 1; c < cells; ++c) cell_start_[c] += cell_start_[c - 1];
  cell_start_[cells] = filed;
  for (size_t i = staged_.size(); i-- > 0;) {
    const uint32_t c = item_cells_[i];
    if (c != kSetAside) slots_[--cell_start_[c]] = staged_[i];
  }
}

}  // namespace engine
