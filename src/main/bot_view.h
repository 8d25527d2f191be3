#pragma once
// What the bot sees of a run at one moment: the mage, the enemies that can hurt it or
// be shot, the enemy shots in flight, the drops on the floor and the map's walls. It
// is what a player reads off the screen, gathered in one place so that the bot's
// choices can be made, and tested, away from the scene.

#include <functional>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/math/rect2.h"
#include "engine/math/vec2.h"

namespace game {

class BotView {
 public:
  // Pixels between two looks along a line of sight; finer than a wall corner.
  static constexpr float SIGHT_STEP = 4.0f;
  struct Enemy {
    engine::Vec2 position;
    // Pixels per second; 0 while it cannot move (spawning or frozen).
    float speed = 0.0f;
    // Hurts on contact; the thief does not.
    bool harmful = true;
    // A spell may aim at it (it has left its spawning state).
    bool target = true;
  };
  struct Shot {
    engine::Vec2 position;
    engine::Vec2 velocity;
  };
  struct Pickup {
    engine::Vec2 position;
    // How much the bot wants it: consumables more than coins, most when hurt.
    float worth = 0.0f;
  };

  engine::Vec2 at;
  float speed = 80.0f;
  // The spells' attack range.
  float reach = 120.0f;
  // Current health over maximum health.
  float health_share = 1.0f;
  engine::Rect2 bounds;
  std::vector<Enemy> enemies;
  std::vector<Shot> shots;
  std::vector<Pickup> pickups;
  // Walls and obstacles; nothing is solid when empty.
  std::function<bool(engine::Vec2)> solid;

  // Reads the current run; false when there is no live mage to play.
  bool look(const engine::SceneTree& tree);

  bool is_solid(engine::Vec2 point) const { return solid && solid(point); }
  // Whether nothing solid lies between two points; with a width, along the whole
  // corridor that a ball of that half width sweeps.
  bool in_sight(engine::Vec2 from, engine::Vec2 to, float half_width = 0.0f) const;
};

}  // namespace game
