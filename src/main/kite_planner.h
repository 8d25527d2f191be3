#pragma once
// The kiting bot's choice of where to walk. It tries the eight ways the keys can walk
// and standing still, follows each for a second ahead, and keeps the one that stays
// farthest out of reach of every enemy (counting each at its own speed, coming straight
// at the mage) and out of the path of every enemy shot. Among ways that are safe enough
// it prefers one that keeps an enemy in the spells' reach and in sight, walks toward
// wanted drops, keeps off the map's edges and obstacles, and goes on the way it went.

#include <array>

#include "engine/math/vec2.h"
#include "src/main/bot_view.h"

namespace game {

class KitePlanner {
 public:
  // Beyond this many pixels out of reach a way counts as safe; nearer, safety rules.
  static constexpr float SAFE_MARGIN = 40.0f;
  // Centre distance at which an enemy's touch lands, or a shot hits.
  static constexpr float CONTACT = 14.0f;
  // The mage's hurt box around its feet, grown by an enemy shot's radius.
  static constexpr engine::Vec2 HURT_CENTRE{0.0f, -9.0f};
  static constexpr engine::Vec2 HURT_HALF{8.0f, 11.0f};
  // A shot farther than this from the hurt box is no worry.
  static constexpr float SHOT_MARGIN = 12.0f;
  static constexpr float SHOT_HORIZON = 0.8f;
  static constexpr float SHOT_STEP = 0.02f;
  // The edges and corners of the map trap a fleeing mage.
  static constexpr float EDGE_MARGIN = 110.0f;
  // Enemies that could be on the mage within about this many seconds crowd it.
  static constexpr float CROWD_SECONDS = 1.5f;
  // A way out shorter than this counts as closed.
  static constexpr float ROOM = 64.0f;
  // Seconds looked ahead.
  static constexpr std::array<float, 6> HORIZON = {0.15f, 0.3f, 0.5f, 0.75f, 1.0f, 1.3f};

  // The direction to walk (a unit vector of the eight ways, or zero to stand still).
  // `previous` is the last choice; `bias` a wish that weighs like a drop (zero for none).
  static engine::Vec2 choose(const BotView& view, engine::Vec2 previous, engine::Vec2 bias = {});
};

}  // namespace game
