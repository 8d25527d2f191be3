#pragma once
// One ghost of a dash: a still copy of the mage's sprite at one moment (frames,
// animation, frame, mirroring), fading from opaque to clear over half a second; then
// it frees itself.

#include "engine/core/tween.h"
#include "engine/render/animated_sprite.h"

namespace game {

class GhostEffect : public engine::AnimatedSprite {
 public:
  static constexpr double FADE_TIME = 0.5;

  GhostEffect();

  // Takes the look `sprite` shows now; the caller places it.
  void copy_from(const engine::AnimatedSprite& sprite);

  engine::Tween* tween;

 protected:
  void _ready() override;
};

}  // namespace game
