#pragma once
// What the ordinary enemy bodies (TargetBase) and the centipede share as fighters: the
// fields their content record sets, the children the rest of the game reaches, and the
// Fighter answers made from them.

#include <string>

#include "engine/core/value_json.h"
#include "engine/math/color.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/render/animated_sprite.h"
#include "src/core/enemy_record_target.h"
#include "src/core/fighter.h"
#include "src/core/spawnable.h"
#include "src/enemies/behaviours/behaviour_host.h"

namespace game {

class BehaviourContainer;
class HealthBar;
class HurtBox;
class Stats;

class EnemyFighter : public engine::KinematicBody2D,
                     public BehaviourHost,
                     public Fighter,
                     public Spawnable,
                     public EnemyRecordTarget {
 public:
  // `id` names the body too.
  EnemyFighter(const std::string& id, engine::Color base_color, double experience);

  std::string id;
  engine::Color base_color;
  double damage_knockback = 0.0;
  double experience;
  int level = 1;
  // Drop entries {id, proc_chance}, read by the drop spawner.
  engine::Value drops = engine::Value::array();
  // The content record; a spawner may fill it before the body enters the scene.
  engine::Value data = engine::Value::object();

  // Children made by the kind's constructor, living as long as the body.
  Stats* stats = nullptr;
  BehaviourContainer* behaviour_container = nullptr;
  engine::AnimatedSprite* animated_sprite = nullptr;
  HurtBox* hurt_box = nullptr;
  HealthBar* health_bar = nullptr;

  // ---- Fighter ----
  engine::Node2D& fighter_node() override { return *this; }
  const std::string& fighter_id() const override { return id; }
  STATES get_state() const override { return state; }
  void set_state(STATES value) override { state = value; }
  HurtBox* get_hurt_box() const override { return hurt_box; }
  double death_experience() const override { return experience; }
  const engine::Value& death_drops() const override { return drops; }

  // ---- BehaviourHost and Fighter ----
  engine::Node2D& host_node() override { return *this; }
  // The stats' move speed, in pixels per second.
  double get_move_speed() const override;
  Stats* get_stats() const override { return stats; }
  double get_damage_knockback() const override { return damage_knockback; }

  // ---- Spawnable ----
  void set_spawn_data(const engine::Value& record) override { data = record; }

  // ---- EnemyRecordTarget ----
  engine::CollisionObject2D& record_body() override { return *this; }
  Stats& record_stats() override;
  BehaviourReceiver& record_behaviours() override;
  void set_level(int value) override { level = value; }
  double get_experience() const override { return experience; }
  void set_experience(double value) override { experience = value; }
  void set_damage_knockback(double value) override { damage_knockback = value; }
  void set_drops(const engine::Value& value) override { drops = value; }

  // id, base_color, damage_knockback, experience, level, drops, data and state.
  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }
};

}  // namespace game
