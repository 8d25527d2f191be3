#pragma once
// Keeps neighbours apart softly: the other soft collisions whose circles meet this one
// become a push away from them. After a push it rests for 0.3 s shared among the
// neighbours it met (unseen by them meanwhile), while the push fades; then the push ends
// and it looks again. Neighbours are found through the tree's SoftCollisionGrid, which
// sees them as they stood at the end of the last physics tick.

#include <cstdint>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/core/timer.h"

namespace game {

class SoftCollisionGrid;

class SoftCollision : public engine::Node2D {
 public:
  static constexpr double COOLDOWN = 0.3;

  explicit SoftCollision(float radius = 6.0f);
  ~SoftCollision() override;

  // The circle's radius, in pixels of the world.
  float radius;
  engine::Vec2 push_vector;
  engine::Timer* cooldown_timer;

  // Called once per physics tick by its owner: the sum of unit vectors away from each
  // overlapping neighbour (then a rest), or, while resting, the fading last push.
  engine::Vec2 get_push_vector();
  // The mean direction away from the overlapping neighbours, normalised; zero when alone.
  engine::Vec2 get_avoidance() const;
  bool is_resting() const { return resting_; }

 protected:
  void _enter_tree() override;
  void _exit_tree() override;

 private:
  friend class SoftCollisionGrid;
  static constexpr uint32_t NOT_LISTED = UINT32_MAX;

  void _on_cooldown_timer_timeout();

  bool resting_ = false;
  // The grid it is listed in while inside the tree, its place in the grid's member list
  // and in the grid's last picture.
  SoftCollisionGrid* grid_ = nullptr;
  uint32_t grid_index_ = NOT_LISTED;
  uint32_t placed_index_ = NOT_LISTED;
  // Kept between calls so a tick allocates nothing.
  mutable std::vector<SoftCollision*> overlaps_;
};

}  // namespace game
