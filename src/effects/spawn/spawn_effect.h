#pragma once
// The rising glow an enemy appears in: plays once on entering the scene, then emits
// `finished` and frees itself. Enemy scenes hold it as their child "spawn_effect" and
// tint it with their base colour.

#include "engine/core/node2d.h"
#include "engine/core/signal.h"
#include "engine/render/animated_sprite.h"

namespace game {

class SpawnEffect : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "src/effects/spawn/spawn_effect";

  SpawnEffect();

  engine::AnimatedSprite* animated_sprite;
  engine::Signal<> finished;

 protected:
  void _ready() override;
};

}  // namespace game
