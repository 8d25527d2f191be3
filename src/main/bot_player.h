#pragma once
// Plays a run by itself, through the same key events a player makes. `IDLE` stands
// still. `KITE` keeps the enemies near the edge of its spells' reach: it flees the
// ones that come close (the centipede's whole chain included) and closes in when none
// is in reach; it keeps off the map's edges and obstacles, walks over drops that lie
// away from danger, drifts back toward the middle when nothing is about, and wanders
// off for a moment when a fight has dealt no damage for a while. After a
// death it continues the run from its slot, as the death summary's "continue" does.
// It lives beside the scene, so it outlasts the scene's reloads.

#include <array>
#include <vector>

#include "engine/core/node.h"
#include "engine/math/vec2.h"
#include "src/main/command_line.h"

namespace game {

class BotPlayer : public engine::Node {
 public:
  // Enemies closer than this are fled.
  static constexpr float THREAT_RADIUS = 85.0f;
  // When the nearest enemy is beyond this share of the attack range, it is approached.
  static constexpr float ENGAGE_SHARE = 0.85f;
  static constexpr float EDGE_MARGIN = 56.0f;
  // Enemy shots closer than this are stepped away from.
  static constexpr float SHOT_RADIUS = 50.0f;
  // Seconds between a death and the continue.
  static constexpr double CONTINUE_DELAY = 3.0;
  // A fight without damage dealt for this long is stuck; the bot then wanders a while.
  static constexpr double STALL_SECONDS = 6.0;
  static constexpr double WANDER_SECONDS = 1.5;

  explicit BotPlayer(BotMode mode);

  // The direction it wants to walk, from the world as it is (zero to stand still).
  engine::Vec2 choose_direction() const;
  // The keys (up, down, left, right) that walk in `direction`, eight ways.
  static std::array<bool, 4> keys_for(engine::Vec2 direction);

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  // `want`, turned aside from walls and obstacles just ahead.
  engine::Vec2 steer_around(engine::Vec2 want) const;
  void press(const std::array<bool, 4>& keys);
  void _on_player_deaded();

  BotMode mode_;
  std::array<bool, 4> held_{};
  double last_damage_ = 0.0;
  double stalled_ = 0.0;
  double wander_left_ = 0.0;
  engine::Vec2 wander_;
};

}  // namespace game
