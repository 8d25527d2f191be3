#include "engine/physics/spatial_hash.h"

#include <bit>

namespace engine {
namespace {

constexpr uint32_t kSetAside = UINT32_MAX;

}  // namespace

void SpatialHash::set_cell_size(float size) {
  cell_size_ = std::max(size, 1.0f);
  inv_cell_ = 1.0f / cell_size_;
}

void SpatialHash::build() {
  large_.clear();
  reach_ = {};
  const uint32_t buckets = std::bit_ceil(std::max<uint32_t>(16, uint32_t(staged_.size()) * 2));
  bucket_mask_ = buckets - 1;
  bucket_start_.assign(buckets + 1, 0);
  item_buckets_.resize(staged_.size());
  const float limit = cell_size_ * 0.5f;
  uint32_t filed = 0;
  for (size_t i = 0; i < staged_.size(); ++i) {
    const Slot& s = staged_[i];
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
