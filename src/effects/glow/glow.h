#pragma once
// A soft round light, drawn in whites for its user to tint and scale: the lightning
// arc puts one on the enemy it strikes, bolts and crystals carry one for their flash.
// It has no behaviour of its own; whoever places it takes it away.

#include "engine/core/node2d.h"
#include "engine/render/animated_sprite.h"

namespace game {

class Glow : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "src/effects/glow";

  explicit Glow(std::string name = "glow");

  engine::AnimatedSprite* animated_sprite;
};

}  // namespace game
