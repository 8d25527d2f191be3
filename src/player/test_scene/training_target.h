#pragma once
// A standing enemy for the player test scene: it is aimed at (group "targets"), takes
// hits through its hurt box with the usual numbers and flash, turns icy blue while a
// freeze holds, and never dies, so every spell keeps finding something to hit.

#include "engine/core/node2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "src/classes/global_enums.h"

namespace game {

class HurtBox;
class Stats;

class TrainingTarget : public engine::Node2D {
 public:
  // `sheet`: an enemy's sprite sheet.
  explicit TrainingTarget(const char* sheet);

  STATES state = STATES::IDLE;
  // Hits landed so far.
  int hits = 0;

  Stats* stats;
  HurtBox* hurt_box;
  engine::AnimatedSprite* animated_sprite;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _process(double delta) override;
};

}  // namespace game
