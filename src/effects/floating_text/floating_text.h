#pragma once
// A short text that pops up over the game world and rises: damage numbers and "miss".
// It grows in from 0.3 below its scale, holds, shrinks back, and frees itself after
// 0.6 s. Made by the hub's add_floating_text, add_damage_text and add_miss_text, which
// set `text`, `color`, the position and the scale before it enters the tree.

#include <string>

#include "engine/core/node2d.h"
#include "engine/core/tween.h"
#include "engine/render/label_2d.h"

namespace game {

class FloatingText : public engine::Node2D {
 public:
  FloatingText();

  engine::Color color;
  // Pixels per second, subtracted from the position: (0, 20) rises.
  engine::Vec2 velocity{0.0f, 20.0f};
  std::string text;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  engine::Label2D* label_;
  engine::Tween* tween_;
};

}  // namespace game
