#include "engine/physics/spatial_hash.h"

#include <bit>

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

}  // namespace

void SpatialHash::set_cell_size(float size) {
  cell_size_ = std::max(size, 1.0f);
  inv_cell_ = 1.0f / cell_size_;
}

void SpatialHash::fit_cell_size() {
  if (staged_.empty()) return;
  sizes_.resize(staged_.size());
  for (size_t i = 0; i < staged_.size(); ++i) {
    const RoundedBox& b = staged_[i].item.box;
    const float size = std::max(b.half.x, b.half.y) + b.radius;
    sizes_[i] = size >= 0.0f ? size : 0.0f;  // NaN would break the ordering
  }
  const auto at = sizes_.begin() + std::ptrdiff_t(float(sizes_.size() - 1) * kFitShare);
  std::nth_element(sizes_.begin(), at, sizes_.end());
  set_cell_size(std::clamp(kFitFactor * *at, kMinFittedCell, kMaxFittedCell));
}

void SpatialHash::build() {
  if (fitted_) fit_cell_size();
  large_.clear();
  reach_ = {};
  const uint32_t buckets = std::bit_ceil(std::max<uint32_t>(16, uint32_t(staged_.size()) * 2));
  bucket_mask_ = buckets - 1;
  bucket_start_.assign(buckets + 1, 0);
  item_buckets_.resize(staged_.size());
  const float limit = cell_size_ * 0.5f;
  uint32_t filed = 0;
  for (size_t i = 0; i < staged_.size(); ++i) {
    Slot& s = staged_[i];
    s.cx = cell_of(s.item.box.center.x);
    s.cy = cell_of(s.item.box.center.y);
    const Vec2 half = s.item.box.half + Vec2{s.item.box.radius, s.item.box.radius};
    if (half.x > limit || half.y > limit) {
      large_.push_back(s.item);
      item_buckets_[i] = kSetAside;
      continue;
    }
    reach_ = {std::max(reach_.x, half.x), std::max(reach_.y, half.y)};
    const uint32_t b = bucket_of(s.cx, s.cy);
    item_buckets_[i] = b;
    ++bucket_start_[b];
    ++filed;
  }
  // Counts become bucket ends; filling each bucket from its end leaves its start.
  for (uint32_t b = 1; b < buckets; ++b) bucket_start_[b] += bucket_start_[b - 1];
  bucket_start_[buckets] = filed;
  slots_.resize(filed);
  for (size_t i = staged_.size(); i-- > 0;) {
    const uint32_t b = item_buckets_[i];
    if (b != kSetAside) slots_[--bucket_start_[b]] = staged_[i];
  }
}

}  // namespace engine
