#pragma once
// Where the soft collisions stand, for their neighbour queries: at the end of every
// physics tick it takes each member's (but the resting ones') global position into a dense array
// bucketed by a uniform grid, and answers "who overlaps me" from that picture during the
// next tick. A crowd of thousands of enemies keeps apart through it without an overlap
// area per enemy in the physics world, whose enter and exit events nobody listens to.
//
// One grid per scene tree, kept by the tree until every node has left it. Members join
// and leave with the tree; one that leaves is dropped from the picture at once, so a
// query never returns a node that is gone.

#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/vec2.h"

namespace engine {
class SceneTree;
}

namespace game {

class SoftCollision;

class SoftCollisionGrid {
 public:
  // The grid of `tree`, made on first use.
  static SoftCollisionGrid& of(engine::SceneTree& tree);

  explicit SoftCollisionGrid(engine::SceneTree& tree);
  // Members still listed are let go: they find no neighbours from then on.
  ~SoftCollisionGrid();
  SoftCollisionGrid(const SoftCollisionGrid&) = delete;
  SoftCollisionGrid& operator=(const SoftCollisionGrid&) = delete;

  void add(SoftCollision& member);
  void remove(SoftCollision& member);

  // The members of the last picture whose circle meets `member`'s, but itself, into
  // `out` (emptied first), in the order they joined the grid's cells. Nothing for a
  // member that was not in the picture (new, or resting when it was taken).
  void overlapping(const SoftCollision& member, std::vector<SoftCollision*>& out) const;
  // `member`'s global position in the last picture.
  engine::Vec2 position_of(const SoftCollision& member) const;

  // Takes the picture now (done after every physics tick).
  void rebuild();

 private:
  struct Placed {
    SoftCollision* member;  // null once it left the tree
    engine::Vec2 position;
    float radius;
    int32_t cell_x, cell_y;
  };

  uint32_t bucket_of(int32_t cell_x, int32_t cell_y) const;

  std::vector<SoftCollision*> members_;
  // The picture, sorted by bucket; bucket b holds placed_[starts_[b] .. starts_[b + 1]).
  std::vector<Placed> placed_;
  std::vector<uint32_t> starts_;
  // Scratch for the sort, kept so that a tick allocates nothing.
  std::vector<uint32_t> buckets_;
  std::vector<uint32_t> next_;
  std::vector<Placed> sorted_;
  float cell_size_ = 16.0f;
  engine::ScopedConnection ticked_;
};

}  // namespace game
