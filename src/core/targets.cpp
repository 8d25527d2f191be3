/*
 * Keeps a per-frame list of the nodes spells may aim at and answers queries from it. refresh
 * rebuilds nodes_ from the group, reusing the Fighter pointers of the list before. The
 * closest-target query scans the whole list, while the random ones draw indices from it; all of
 * them pass each candidate through is_eligible, since a listed node may have been freed or have
 * died after the refresh.
 */
#include "src/core/targets.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/value_json.h"
#include "src/classes/global_enums.h"
#include "src/core/fighter.h"

namespace game {

Targets::Targets() : engine::Node("Targets") {}

void Targets::_process(double /*delta*/) {
  refresh();
}

void Targets::refresh() {
  // Swapping hands the old list over without copying it. Outside a tree the new list stays empty.
  previous_.swap(nodes_);
  nodes_.clear();
  engine::SceneTree* tree = get_tree();
  if (!tree) return;
  // The group keeps its order: members that stay come in last frame's order, joiners
  // after them. So last frame's list is walked alongside, and only a member not found
  // there pays for the cross-cast to Fighter.
  size_t next_previous = 0;
  // If the last list was A, B, C and the group is now A, C, D, then A matches, B is stepped over,
  // C matches, and D runs off the end and is cast.
  for (engine::Node* member : tree->get_nodes_in_group("targets")) {
    // The static_cast to Node2D below relies on this check.
    if (!member->is_node2d()) continue;
    while (next_previous < previous_.size() && previous_[next_previous].node.get() != member) ++next_previous;
    if (next_previous < previous_.size()) {
      nodes_.push_back(previous_[next_previous++]);
    } else {
      nodes_.push_back({static_cast<engine::Node2D*>(member), dynamic_cast<const Fighter*>(member)});
    }
  }
}

// `index` must be below size(); it is not checked. The node is tested before the fighter, whose
// pointer is valid only while the node lives.
bool Targets::is_eligible(size_t index, engine::Vec2 position_find,
                          const std::vector<const engine::Node*>& ignore, double distance) const {
  const Listed& listed = nodes_[index];
  const engine::Node2D* target = listed.node.get();
  if (!target) return false;
  if (std::find(ignore.begin(), ignore.end(), target) != ignore.end()) return false;
  if (listed.fighter) {
    const STATES state = listed.fighter->get_state();
    if (state == STATES::SPAWNING || state == STATES::DEAD) return false;
  }
  return distance == 0.0 || (target->get_global_position() - position_find).length() <= distance;
}

engine::Node2D* Targets::get_closest_target(engine::Vec2 position_find,
                                            const std::vector<const engine::Node*>& ignore,
                                            double distance) const {
  engine::Node2D* best = nullptr;
  float best_distance = NO_DISTANCE;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (!is_eligible(i, position_find, ignore, distance)) continue;
    const float d = (nodes_[i].node.get()->get_global_position() - position_find).length();
    if (d < best_distance) {
      best_distance = d;
      best = nodes_[i].node.get();
    }
  }
  return best;
}

// With four eligible nodes and a `size` of 3, draws of 2, 2, 0, 3 keep 2, skip its repeat, then
// add 0 and 3. An empty list makes no draw.
std::vector<engine::Node2D*> Targets::get_random_targets(engine::Vec2 position_find,
                                                         const std::vector<const engine::Node*>& ignore,
                                                         int size, double distance) const {
  std::vector<engine::Node2D*> found;
  if (size <= 0) return found;
  const int64_t last = int64_t(nodes_.size()) - 1;
  for (size_t draw = 0; draw < nodes_.size(); ++draw) {
    const size_t index = size_t(engine::rng().randi_range(0, last));
    if (!is_eligible(index, position_find, ignore, distance)) continue;
    engine::Node2D* target = nodes_[index].node.get();
    if (std::find(found.begin(), found.end(), target) != found.end()) continue;
    found.push_back(target);
    if (int(found.size()) == size) break;
  }
  return found;
}

engine::Node2D* Targets::get_random_target(engine::Vec2 position_find,
                                           const std::vector<const engine::Node*>& ignore,
                                           double distance) const {
  // Without this, the range would end at -1 and the draw could not give a valid index.
  if (nodes_.empty()) return nullptr;
  const int64_t last = int64_t(nodes_.size()) - 1;
  // Draws may repeat, so null does not prove that no node is eligible: with one eligible among 21
  // and even draws, about 36% of calls miss it.
  for (int counter = 20; counter >= 0; --counter) {
    const size_t index = size_t(engine::rng().randi_range(0, last));
    if (is_eligible(index, position_find, ignore, distance)) return nodes_[index].node.get();
  }
  return nullptr;
}

}  // namespace game
