#pragma once
// The look and shapes of one enemy kind. Kinds that differ only in these share the
// TargetBase scene; each kind's folder registers its scene with its own preset.

#include <string>

#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace game {

struct EnemyPreset {
  // The kind; its content record is "enemy_" + id.
  std::string id;
  // The body's sprite sheet, drawn with its origin at the body's feet.
  std::string sheet;
  // Tint of the spawn glow and colour of the death burst.
  engine::Color base_color;
  // Mini-bosses: the large shadow, a larger spawn glow and a wider health bar.
  bool large = false;
  // Drawn this many times its sheet's size (a small picture for a big kind).
  float sprite_scale = 1.0f;
  // Flying kinds float this far above their shadow.
  float hover = 0.0f;
  // The feet circle that walls stop.
  float body_radius = 4.0f;
  // The hurt box rectangle, standing on the feet: spells aim at the body's position,
  // which is its feet, so the box must hold that point whatever the kind's height.
  engine::Vec2 hurt_half_extents{5.0f, 7.0f};
  // The contact hit circle, at the hurt box's centre; 0 for a kind without contact damage.
  float hit_radius = 5.0f;
};

}  // namespace game
