#pragma once
// The burst an enemy leaves when it dies: one shot of particles in the effect's own
// colour (several bursts at once each keep theirs) over a fading ring, gone when its
// timeout timer ends. Made by Global.add_dead_effect.

#include "engine/core/node2d.h"
#include "engine/core/timer.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/cpu_particles_2d.h"

namespace game {

class DeadEffect : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "src/effects/dead_effect/dead_effect";

  DeadEffect();

  engine::Color color;
  int amount = 200;
  double lifetime = 0.5;

  engine::CPUParticles2D* particles_2d;
  engine::AnimatedSprite* burst_sprite;
  engine::Timer* timeout_timer;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
};

}  // namespace game
