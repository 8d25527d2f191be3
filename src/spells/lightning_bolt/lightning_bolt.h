#pragma once
// A bolt from the sky onto one enemy: it follows the enemy for a moment, then strikes
// where the enemy stands with a flash, a thunderclap and an explosion of its area that
// pushes nobody. It bursts where it stands when the enemy is gone, and frees itself
// when its thunder has rolled away.

#include "engine/core/node2d.h"
#include "engine/core/timer.h"
#include "engine/render/animated_sprite.h"
#include "src/effects/glow/glow.h"
#include "src/spells/strike_common/spell_sound.h"

namespace game {

class BaseCaster;

class LightningBolt : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "src/spells/lightning_bolt/lightning_bolt";
  // From entering the scene to the strike.
  static constexpr double STRIKE_DELAY = 0.2;

  LightningBolt();

  double damage = 10.0;
  double area = 10.0;
  double damage_knockback = 0.0;
  engine::Handle<BaseCaster> caster;
  engine::Handle<engine::Node2D> target;

  engine::AnimatedSprite* animated_sprite;
  Glow* glow;
  SpellSound* sfx;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  void strike();
  void _on_animation_finished();

  engine::Timer* strike_timer_;
};

}  // namespace game
