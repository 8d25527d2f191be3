/*
 * Connects an enemy's fields and children to the interfaces that read them. The constructor sets
 * only id, colour and experience; the derived kind must create stats and behaviour_container
 * before the accessors here are called.
 */
#include "src/enemies/target_base/enemy_fighter.h"

#include <cassert>

#include "engine/core/property_field.h"
#include "src/components/stats/stats.h"
#include "src/enemies/behaviours/container/behaviour_container.h"
#include "src/enemies/target_base/enemy_body.h"

namespace game {

EnemyFighter::EnemyFighter(const std::string& id, engine::Color base_color, double experience)
    : engine::KinematicBody2D(id), id(id), base_color(base_color), experience(experience) {}

// Applying a content record reaches the stats through here, so the pointer must be set by then.
Stats& EnemyFighter::record_stats() {
  assert(stats && "the kind's constructor made the stats");
  return *stats;
}

BehaviourReceiver& EnemyFighter::record_behaviours() {
  assert(behaviour_container && "the kind's constructor made the behaviour container");
  return *behaviour_container;
}

// Reads the stats on each call, so a changed move speed counts at once.
double EnemyFighter::get_move_speed() const {
  return stats->value(StatKey::move_speed);
}

// Built on the first call and chained to the base class's table, so inherited properties stay
// reachable.
const engine::PropertyTable& EnemyFighter::class_properties() {
  static const engine::PropertyTable table{
      &engine::KinematicBody2D::class_properties(),
      {engine::field("id", &EnemyFighter::id), engine::field("base_color", &EnemyFighter::base_color),
       engine::field("damage_knockback", &EnemyFighter::damage_knockback),
       engine::field("experience", &EnemyFighter::experience), engine::field("level", &EnemyFighter::level),
       engine::field("drops", &EnemyFighter::drops), engine::field("data", &EnemyFighter::data),
       enemy_body::state_property<EnemyFighter>()}};
  return table;
}

}  // namespace game
