#pragma once
// What every body that fights offers the rest of the game: the player, the enemy
// bodies, the centipede and the training targets. Hurt boxes, hit boxes, spawners and
// the hub reach a body through it instead of through its properties by name.

#include <string>

#include "engine/core/node2d.h"
#include "engine/core/object.h"
#include "engine/core/value.h"
#include "src/classes/global_enums.h"

namespace game {

class HurtBox;
class Stats;

class Fighter {
 public:
  virtual ~Fighter() = default;

  // The body as a node of the world.
  virtual engine::Node2D& fighter_node() = 0;
  // The content id: "mage", "bat", "centipede_boss".
  virtual const std::string& fighter_id() const = 0;
  virtual STATES get_state() const = 0;
  virtual void set_state(STATES state) = 0;
  bool is_dead() const { return get_state() == STATES::DEAD; }
  // Null only for stand-ins without combat numbers.
  virtual Stats* get_stats() const = 0;
  virtual HurtBox* get_hurt_box() const { return nullptr; }
  // The push that the body's own contact hits carry.
  virtual double get_damage_knockback() const { return 0.0; }

  // What its death is worth to the player: experience and drop entries {id, proc_chance}.
  virtual double death_experience() const { return 0.0; }
  virtual const engine::Value& death_drops() const;
};

// A weak handle to a body seen as a Fighter: null once the body is freed.
class FighterHandle {
 public:
  FighterHandle() = default;
  // Null unless `node` is a Node2D that fights.
  static FighterHandle of(engine::Node* node);
  template <class Body>
  FighterHandle(Body* body)  // NOLINT(google-explicit-constructor): stands in for a pointer
      : node_(body), fighter_(body) {}

  Fighter* get() const { return node_.get() ? fighter_ : nullptr; }
  Fighter* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  engine::Node2D* node() const { return node_.get(); }
  // For what takes any node (behaviour targets).
  engine::Handle<engine::Node> node_handle() const { return node_.as<engine::Node>(); }
  void reset() { *this = {}; }

 private:
  engine::Handle<engine::Node2D> node_;
  Fighter* fighter_ = nullptr;
};

}  // namespace game
