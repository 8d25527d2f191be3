#pragma once
// A splash flattened onto the floor under area damage (ice balls, crystals, mines):
// sized by the area it marks, tinted faintly in its colour; it plays once and frees
// itself.

#include "engine/core/node2d.h"
#include "engine/render/animated_sprite.h"

namespace game {

class FloorHitEffect : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "src/effects/floor_hit_effect/floor_hit_effect";

  FloorHitEffect();

  // The diameter of the area marked.
  double area = 10.0;
  engine::Color color;
  double initial_area = 10.0;
  double initial_factor = 0.1;

  // The size factor for `area`: 0.1 per 10 pixels of radius (area / 200).
  double scale_factor() const;

  engine::AnimatedSprite* animated_sprite;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
};

}  // namespace game
