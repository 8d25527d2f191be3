#pragma once
// A short text that pops up over the game world and rises: damage numbers and "miss".
// Each `start` grows it in from 0.3 below its scale, holds, shrinks it back, and after
// 0.6 s it hides and waits, calling nothing, until it is started again. The hub's
// add_floating_text, add_damage_text and add_miss_text show them through a
// FloatingTextPool.

#include <string>
#include <string_view>

#include "engine/core/node2d.h"
#include "engine/render/label_2d.h"

namespace game {

class FloatingText : public engine::Node2D {
 public:
  static constexpr double LIFETIME = 0.6;

  FloatingText();

  engine::Color color;
  // Pixels per second, subtracted from the position: (0, 20) rises.
  engine::Vec2 velocity{0.0f, 20.0f};
  std::string text;

  // Starts over, inside the tree, at `at` (global) and full scale `full_scale`.
  void start(std::string_view shown, engine::Color shown_color, engine::Vec2 at, engine::Vec2 full_scale);
  // Another text for the one on show, with its animation going on.
  void set_text(std::string_view shown);
  bool is_showing() const { return visible; }

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _process(double delta) override;

 private:
  void update_scale();

  engine::Label2D* label_;
  engine::Vec2 full_scale_{1.0f, 1.0f};
  double age_ = 0.0;
};

}  // namespace game
