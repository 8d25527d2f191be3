#pragma once
// What an enemy's content record fills in on its body: the record's rules live with the
// content records, the fields in the body, and nothing between them goes by name.

#include "engine/core/value.h"

namespace engine {
class CollisionObject2D;
}

namespace game {

class BehaviourReceiver;
class Stats;

class EnemyRecordTarget {
 public:
  virtual ~EnemyRecordTarget() = default;

  // The physics body whose collision layer and mask the record sets.
  virtual engine::CollisionObject2D& record_body() = 0;
  // The body's children that take the record's stats and behaviours.
  virtual Stats& record_stats() = 0;
  virtual BehaviourReceiver& record_behaviours() = 0;

  virtual void set_level(int level) = 0;
  virtual double get_experience() const = 0;
  virtual void set_experience(double experience) = 0;
  virtual void set_damage_knockback(double knockback) = 0;
  // Drop entries {id, proc_chance}, as the record gives them.
  virtual void set_drops(const engine::Value& drops) = 0;
};

}  // namespace game
