#pragma once
// The registry of what spells may aim at: every frame it lists the nodes of the group
// "targets" (enemy bodies join it while their hurt box is inside a target area, that
// is, on screen) and answers closest-target and random-target queries over that list.
// A query made during a physics tick sees the list of the frame's start; nodes freed
// since, and bodies that spawn or are dead, are never returned.

#include <vector>

#include "engine/core/node.h"
#include "engine/core/node2d.h"
#include "engine/math/vec2.h"

namespace game {

class Fighter;

class Targets : public engine::Node {
 public:
  // Farther than any view: a node this far or farther is never the closest.
  static constexpr float NO_DISTANCE = 9999.0f;

  Targets();

  // Lists the group "targets" now (done every frame).
  void refresh();
  size_t size() const { return nodes_.size(); }
  bool empty() const { return nodes_.empty(); }

  // `distance` 0 means no limit; a node exactly at `distance` still counts. Ties keep
  // the node listed first.
  engine::Node2D* get_closest_target(engine::Vec2 position_find,
                                     const std::vector<const engine::Node*>& ignore = {},
                                     double distance = 0.0) const;
  // Up to `size` distinct eligible nodes from as many random draws (repeats possible) as
  // there are listed nodes, so possibly fewer than `size` even when enough are eligible.
  std::vector<engine::Node2D*> get_random_targets(engine::Vec2 position_find,
                                                  const std::vector<const engine::Node*>& ignore = {},
                                                  int size = 1, double distance = 0.0) const;
  // The first eligible node of up to 21 random draws, or null.
  engine::Node2D* get_random_target(engine::Vec2 position_find,
                                    const std::vector<const engine::Node*>& ignore = {},
                                    double distance = 0.0) const;

  // Exists, is not ignored, is neither spawning nor dead (nodes that are not a Fighter
  // pass) and lies within `distance` of `position_find` when that is not 0.
  bool is_eligible(size_t index, engine::Vec2 position_find, const std::vector<const engine::Node*>& ignore,
                   double distance) const;

 protected:
  void _process(double delta) override;

 private:
  struct Listed {
    engine::Handle<engine::Node2D> node;
    // The node as a Fighter; null when it is none. Valid while `node` is.
    const Fighter* fighter;
  };

  std::vector<Listed> nodes_;
  // The list of the refresh before, kept so that its Fighter pointers can be reused.
  std::vector<Listed> previous_;
};

}  // namespace game
