#pragma once
// The column of light that falls onto the mage at a level-up: it drops in from above
// the screen while opening sideways and brightening, fades out, and frees itself after
// 0.74 s; its sound plays at once. The player adds it right after its stats node.

#include "engine/core/tween.h"
#include "engine/render/animated_sprite.h"
#include "engine/ui/control.h"

namespace game {

class LevelUpEffect : public engine::ui::Control {
 public:
  static constexpr const char* SCENE = "src/effects/levelup_effect";
  // Seconds of each phase.
  static constexpr double PHASE = 0.37;

  LevelUpEffect();

  engine::AnimatedSprite* column;
  engine::Tween* levelup_tween;

 protected:
  void _ready() override;
};

}  // namespace game
