#pragma once
// Plays a run by itself, through the same key events a player makes. `IDLE` stands
// still. `KITE` reads the field as a player does (`BotView`) and walks the way
// `KitePlanner` finds best: out of the enemies' reach and their shots' paths, with an
// enemy in its spells' reach, over the drops worth having. When a fight has dealt no
// damage for a while (the enemies hide behind obstacles) it wanders off a moment. It
// spends its points and coins on the upgrade screen (`BotShopper`). After a
// death it presses the death summary's "continue".
// It lives beside the scene, so it outlasts the scene's reloads.

#include <array>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/math/vec2.h"
#include "src/main/bot_shopper.h"
#include "src/main/bot_view.h"
#include "src/main/command_line.h"

namespace game {

class BotPlayer : public engine::Node {
 public:
  // Seconds between a death and the continue.
  static constexpr double CONTINUE_DELAY = 3.0;
  // A fight without damage dealt for this long is stuck; the bot then wanders a while.
  static constexpr double STALL_SECONDS = 6.0;
  static constexpr double WANDER_SECONDS = 1.5;

  explicit BotPlayer(BotMode mode);

  // The keys (up, down, left, right) that walk in `direction`, eight ways.
  static std::array<bool, 4> keys_for(engine::Vec2 direction);

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  void press(const std::array<bool, 4>& keys);
  void _on_player_deaded();

  BotMode mode_;
  BotView view_;
  BotShopper shopper_;
  std::array<bool, 4> held_{};
  bool accept_held_ = false;
  // The bot's own numbers: what it draws must not move the run's, or its replay, which
  // has no bot, would go another way.
  engine::Random random_;
  engine::Vec2 walking_;
  double last_damage_ = 0.0;
  double stalled_ = 0.0;
  double wander_left_ = 0.0;
  engine::Vec2 wander_;
};

}  // namespace game
