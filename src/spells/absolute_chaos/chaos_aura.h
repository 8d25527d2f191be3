#pragma once
// The frenzy's look on the mage while absolute chaos runs: a burst of arcane light when
// it starts, then a pulsing violet glow behind the mage with motes rising from it.
// Sits behind the mage's sprite and fades out and frees itself when told.

#include "engine/core/node2d.h"
#include "engine/core/tween.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/cpu_particles_2d.h"
#include "engine/render/sprite.h"

namespace game {

class Player;

class ChaosAura : public engine::Node2D {
 public:
  ChaosAura();

  // A new aura on `player`, drawn behind its sprite.
  static engine::Handle<ChaosAura> attach(Player& player);
  // Glow and motes fade; then it frees itself.
  void fade_out();

  engine::AnimatedSprite* burst;
  engine::Sprite* glow;
  engine::CPUParticles2D* motes;

 protected:
  void _ready() override;

 private:
  engine::Tween* pulse_;
  engine::Tween* fade_;
};

}  // namespace game
