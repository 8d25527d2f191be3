#pragma once
// A standing enemy for the player test scene: it is aimed at (group "targets"), takes
// hits through its hurt box with the usual numbers and flash, turns icy blue while a
// freeze holds, and never dies, so every spell keeps finding something to hit.

#include <string>

#include "engine/core/node2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "src/classes/global_enums.h"
#include "src/core/fighter.h"

namespace game {

class HurtBox;
class Stats;

class TrainingTarget : public engine::Node2D, public Fighter {
 public:
  // `sheet`: an enemy's sprite sheet.
  explicit TrainingTarget(const char* sheet);

  STATES state = STATES::IDLE;
  // Hits landed so far.
  int hits = 0;

  Stats* stats;
  HurtBox* hurt_box;
  engine::AnimatedSprite* animated_sprite;

  // ---- Fighter ----
  engine::Node2D& fighter_node() override { return *this; }
  const std::string& fighter_id() const override { return id_; }
  STATES get_state() const override { return state; }
  void set_state(STATES value) override { state = value; }
  Stats* get_stats() const override { return stats; }
  HurtBox* get_hurt_box() const override { return hurt_box; }

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  std::string id_ = "training_target";
};

}  // namespace game
