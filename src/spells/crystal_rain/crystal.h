#pragma once
// A crystal of the crystal rain: it falls straight down onto its point, over a marker
// on the floor that grows as it comes, and bursts there: a splash on the floor, a
// flash, a shattering sound, and after a short moment an explosion of its area. It
// frees itself when the sound has played out, or at once when it touches a wall.

#include "engine/core/node2d.h"
#include "engine/core/tween.h"
#include "engine/physics/area_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "src/components/projectile/projectile.h"
#include "src/effects/glow/glow.h"
#include "src/spells/strike_common/spell_sound.h"

namespace game {

class BaseCaster;

class Crystal : public engine::Node2D, public Projectile {
 public:
  static constexpr const char* SCENE = "src/spells/crystal_rain/crystal";
  // From the burst to its explosion, and from there to the end of the flash.
  static constexpr double EXPLOSION_DELAY = 0.15;
  static constexpr double GLOW_TIME = 0.1;

  // Speed 350, damage 10, knockback 50 until its caster sets them.
  Crystal();

  engine::Color hit_effect_color;
  double area = 10.0;
  // The point it falls on.
  engine::Vec2 target_position;
  engine::Vec2 velocity{0.0f, 1.0f};
  engine::Handle<BaseCaster> caster;

  Glow* glow;
  engine::AnimatedSprite* animated_sprite;
  engine::Sprite* target_marker;
  engine::Tween* target_marker_tween;
  SpellSound* sfx;
  engine::Area2D* detection_area;

  bool has_landed() const { return landed_; }

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _physics_process(double delta) override;

 private:
  void burst();
  void explode();

  engine::Tween* burst_tween_;
  bool landed_ = false;
};

}  // namespace game
