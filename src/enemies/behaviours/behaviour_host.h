#pragma once
// What behaviours drive: an enemy body or an enemy group node. Move behaviours write
// the host's `state`, `direction` and `velocity`; the host moves and animates itself.

#include "engine/core/node2d.h"
#include "engine/math/vec2.h"
#include "src/classes/global_enums.h"

namespace game {

class Stats;

class BehaviourHost {
 public:
  virtual ~BehaviourHost() = default;

  STATES state = STATES::SPAWNING;
  // Facing and walking direction.
  engine::Vec2 direction;
  // Pixels per second; the host moves by it every physics tick.
  engine::Vec2 velocity;

  // The host as a node of the world.
  virtual engine::Node2D& host_node() = 0;
  // The host's `stats.move_speed`, in pixels per second.
  virtual double get_move_speed() const = 0;
  // The host's stats component; null for group nodes, which have none.
  virtual Stats* get_stats() const { return nullptr; }
  // Knockback force that the host's own hits carry.
  virtual double get_damage_knockback() const { return 0.0; }
  // False while frozen.
  virtual bool _can_move() const { return true; }
  // Takes a drop (the thief); false for hosts that cannot.
  virtual bool pick(engine::Node& /*drop_node*/) { return false; }
};

}  // namespace game
