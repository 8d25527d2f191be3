#pragma once
// The glow a run opens with: sparks gather around the player's place while a column of
// light rises in it; then the emitters stop, and half a second later it reports
// `finished` (the game scene then shows the player) and frees itself.

#include "engine/core/node2d.h"
#include "engine/core/signal.h"
#include "engine/core/timer.h"
#include "engine/render/cpu_particles_2d.h"

namespace game {

class StartEffect : public engine::Node2D {
 public:
  static constexpr double EMIT_SECONDS = 1.0;
  static constexpr double FADE_SECONDS = 0.5;

  StartEffect();

  engine::CPUParticles2D* outside_particles;
  engine::CPUParticles2D* inner_particles;
  engine::Timer* stop_timer;

  // Once, then the effect frees itself.
  engine::Signal<> finished;

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  void _on_stop_timer_timeout();
};

}  // namespace game
