/*
 * Each Fighter getter reads a public field, so a test sets the field and the code under test sees
 * it through the interface. set_state writes to the same field that the test can read back. Being
 * a Node2D itself, the object can be put into a scene tree under the name it was given.
 */
#pragma once
// A body that fights in name only: what others read of a Fighter, set by the test.

#include <string>

#include "engine/core/node2d.h"
#include "engine/core/value.h"
#include "src/core/fighter.h"

namespace game::test {

class FakeFighter : public engine::Node2D, public Fighter {
 public:
  explicit FakeFighter(std::string name = "fighter") : engine::Node2D(std::move(name)) {}

  std::string id;
  STATES state = STATES::IDLE;
  // Neither this nor `hurt_box` is owned: the test must keep the objects alive while the fighter
  // is used. Until they are set, the getters return null.
  Stats* stats = nullptr;
  HurtBox* hurt_box = nullptr;
  double experience = 0.0;
  engine::Value drops = engine::Value::array();

  engine::Node2D& fighter_node() override { return *this; }
  const std::string& fighter_id() const override { return id; }
  STATES get_state() const override { return state; }
  void set_state(STATES value) override { state = value; }
  Stats* get_stats() const override { return stats; }
  HurtBox* get_hurt_box() const override { return hurt_box; }
  double death_experience() const override { return experience; }
  const engine::Value& death_drops() const override { return drops; }
};

}  // namespace game::test
