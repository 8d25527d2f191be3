#pragma once
// The ice shell over a frozen enemy: a plain picture with no behaviour of its own.
// Global.create_frozen_effect makes it; the freeze adds it to the enemy (its root is
// named "frozen_effect") and takes it away when the freeze ends. Over a large body it
// shows the large shell.

#include "engine/core/node2d.h"
#include "engine/render/animated_sprite.h"

namespace game {

class FrozenEffect : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "src/effects/frozen_effect/frozen_effect";
  // Bodies whose sprite frame is taller than this get the large shell.
  static constexpr float SMALL_BODY_HEIGHT = 16.0f;

  FrozenEffect();

  engine::AnimatedSprite* animated_sprite;

 protected:
  void _enter_tree() override;
};

}  // namespace game
