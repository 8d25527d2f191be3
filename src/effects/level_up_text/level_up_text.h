#pragma once
// The words that rise over the mage at a level-up: after half a second they fade in
// while rising from 18 to 30 pixels above it, then fade out; gone after 1.24 s.

#include "engine/core/node2d.h"
#include "engine/core/tween.h"
#include "engine/render/label_2d.h"

namespace game {

class LevelUpText : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "src/effects/levelup_text";
  static constexpr double PHASE = 0.37;
  static constexpr double DELAY = 0.5;

  LevelUpText();

  engine::Label2D* label;
  engine::Tween* tween;

 protected:
  void _ready() override;
};

}  // namespace game
