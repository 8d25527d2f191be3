/*
 * Answers overlap queries from a snapshot of circles hashed into buckets by grid cell. Each
 * physics tick rebuilds the snapshot with a counting sort, so a bucket is one contiguous run, and
 * queries scan the nine cells around a member. Members and grid point at each other through stored
 * indices, which joining, leaving and rebuilding must keep in step.
 */
#include "src/components/soft_collision/soft_collision_grid.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <memory>

#include "engine/core/scene_tree.h"
#include "src/components/soft_collision/soft_collision.h"

namespace game {

namespace {

// Small enough for the common 6 px circles: a query visits few strangers.
constexpr float MIN_CELL_SIZE = 12.0f;

// Floor, not truncation, keeps cells even across zero: with a size of 12, -5 falls in cell -1,
// while truncation would put it in cell 0 beside +5.
int32_t cell_of(float coordinate, float cell_size) {
  return int32_t(std::floor(coordinate / cell_size));
}

// The grid's key among the tree's services.
const char SOFT_COLLISION_GRID_KEY = 0;

}  // namespace

SoftCollisionGrid& SoftCollisionGrid::of(engine::SceneTree& tree) {
  // The key's address identifies the service; its value plays no part.
  if (void* found = tree.get_service(&SOFT_COLLISION_GRID_KEY))
    return *static_cast<SoftCollisionGrid*>(found);
  auto grid = std::make_shared<SoftCollisionGrid>(tree);
  SoftCollisionGrid& made = *grid;
  tree.set_service(&SOFT_COLLISION_GRID_KEY, std::move(grid));
  return made;
}

SoftCollisionGrid::SoftCollisionGrid(engine::SceneTree& tree)
    : ticked_(tree.physics_ticked.connect([this](double) { rebuild(); })) {}

// Clearing the back pointers lets members that outlive the grid skip `remove` when they leave the
// tree.
SoftCollisionGrid::~SoftCollisionGrid() {
  for (SoftCollision* member : members_) {
    member->grid_ = nullptr;
    member->grid_index_ = SoftCollision::NOT_LISTED;
    member->placed_index_ = SoftCollision::NOT_LISTED;
  }
}

void SoftCollisionGrid::add(SoftCollision& member) {
  assert(member.grid_index_ == SoftCollision::NOT_LISTED && "a soft collision joins the grid once");
  member.grid_index_ = uint32_t(members_.size());
  members_.push_back(&member);
}

void SoftCollisionGrid::remove(SoftCollision& member) {
  assert(member.grid_index_ < members_.size() && members_[member.grid_index_] == &member);
  // The entry is blanked rather than erased, because erasing would shift the places other members
  // have stored.
  if (member.placed_index_ != SoftCollision::NOT_LISTED) placed_[member.placed_index_].member = nullptr;
  member.placed_index_ = SoftCollision::NOT_LISTED;
  // The last member fills the gap, so removal takes constant time. If the member is itself the
  // last, it is assigned to its own place, which is why its index is reset only at the end.
  SoftCollision* last = members_.back();
  members_[member.grid_index_] = last;
  last->grid_index_ = member.grid_index_;
  members_.pop_back();
  member.grid_index_ = SoftCollision::NOT_LISTED;
}

// The bucket count is a power of two and `starts_` has one entry more, so size minus 2 is the bit
// mask: 17 entries give 15. Unsigned arithmetic makes negative cells wrap in a defined way.
uint32_t SoftCollisionGrid::bucket_of(int32_t cell_x, int32_t cell_y) const {
  const uint32_t mixed = uint32_t(cell_x) * 73856093u ^ uint32_t(cell_y) * 19349663u;
  return mixed & uint32_t(starts_.size() - 2);
}

void SoftCollisionGrid::rebuild() {
  // Old places are cleared first, since members now resting get no new one. Blanked entries are
  // skipped because their member has left.
  for (const Placed& p : placed_) {
    if (p.member) p.member->placed_index_ = SoftCollision::NOT_LISTED;
  }
  placed_.clear();
  float largest = 0.0f;
  for (SoftCollision* member : members_) {
    if (member->is_resting()) continue;
    placed_.push_back({member, member->get_global_position(), member->radius, 0, 0});
    largest = std::max(largest, member->radius);
  }
  // Two of the largest radii a cell: every circle that meets a member's lies in the 3 x 3
  // cells around it.
  cell_size_ = std::max(MIN_CELL_SIZE, 2.0f * largest);
  // At least two buckets per circle, rounded up to a power of two for the mask: 10 circles ask for
  // 20 and get 32.
  const uint32_t bucket_count = std::bit_ceil(std::max<uint32_t>(2u * uint32_t(placed_.size()), 16u));
  starts_.assign(bucket_count + 1, 0);
  buckets_.resize(placed_.size());
  for (size_t i = 0; i < placed_.size(); ++i) {
    Placed& p = placed_[i];
    p.cell_x = cell_of(p.position.x, cell_size_);
    p.cell_y = cell_of(p.position.y, cell_size_);
    buckets_[i] = bucket_of(p.cell_x, p.cell_y);
    // Counted one entry ahead, so that the running sum turns counts into start places: 2, 0 and 3
    // circles give 0, 2, 2, 5.
    ++starts_[buckets_[i] + 1];
  }
  for (size_t b = 1; b < starts_.size(); ++b) starts_[b] += starts_[b - 1];
  // A stable counting sort keeps the members' order within each bucket.
  sorted_.resize(placed_.size());
  // A separate copy serves as write cursors, leaving `starts_` intact for queries.
  next_.assign(starts_.begin(), starts_.end() - 1);
  for (size_t i = 0; i < placed_.size(); ++i) sorted_[next_[buckets_[i]]++] = placed_[i];
  placed_.swap(sorted_);
  // Places are handed out only after the sort, when they are final.
  for (size_t i = 0; i < placed_.size(); ++i) placed_[i].member->placed_index_ = uint32_t(i);
}

void SoftCollisionGrid::overlapping(const SoftCollision& member, std::vector<SoftCollision*>& out) const {
  out.clear();
  if (member.placed_index_ == SoftCollision::NOT_LISTED) return;
  const Placed& self = placed_[member.placed_index_];
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const int32_t cx = self.cell_x + dx, cy = self.cell_y + dy;
      const uint32_t bucket = bucket_of(cx, cy);
      for (uint32_t i = starts_[bucket]; i < starts_[bucket + 1]; ++i) {
        const Placed& other = placed_[i];
        // A bucket may hold other cells too; each cell is visited once.
        if (!other.member || other.member == &member || other.cell_x != cx || other.cell_y != cy) continue;
        const float reach = self.radius + other.radius;
        // Compares squares to avoid a root. Circles that merely touch do not count: two of radius
        // 6 standing 12 apart give 144 < 144, which is false.
        if ((other.position - self.position).length_squared() < reach * reach) out.push_back(other.member);
      }
    }
  }
}

// A member outside the snapshot has no stored position, so its current one is returned.
engine::Vec2 SoftCollisionGrid::position_of(const SoftCollision& member) const {
  return member.placed_index_ == SoftCollision::NOT_LISTED ? member.get_global_position()
                                                           : placed_[member.placed_index_].position;
}

}  // namespace game
