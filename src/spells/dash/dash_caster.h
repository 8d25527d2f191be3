#pragma once
// The dash ultimate: once fired, the mage darts off with the record's `move_speed`
// added to its speed and used as its acceleration, keeps going the way it last steered,
// cannot be hit and drops fading ghosts of itself, for `duration` seconds.

#include "engine/audio/audio_player.h"
#include "engine/core/timer.h"
#include "src/player/base_caster.h"

namespace game {

class DashCaster : public BaseCaster {
 public:
  static constexpr const char* MODIFIER_ID = "dash";
  static constexpr const char* GHOST_SCENE = "src/spells/dash/ghost_effect";
  // The mage's acceleration when it does not dash.
  static constexpr int WALK_ACCELERATION = 40;

  DashCaster();

  // Repeating while the dash runs: one ghost per tick.
  engine::Timer* ghost_timer;
  engine::AudioPlayer* dash_sfx;

 protected:
  void _process(double delta) override;
  void _start_effect() override;
  void _end_effect() override;

 private:
  void _on_ghost_timer_timeout();
};

}  // namespace game
