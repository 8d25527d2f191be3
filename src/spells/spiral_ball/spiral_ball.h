#pragma once
// A spiral ball: an anchor on the mage that turns `speed` degrees a second, carrying a
// ball ("pivot") that moves out from a fifth of its orbit to its full radius `area`,
// circles there hitting every enemy it enters, and after `duration` seconds draws back
// in; back at a fifth it emits `timeout` and is gone. A duration of 0 never retracts.

#include "engine/core/node2d.h"
#include "engine/core/signal.h"
#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/cpu_particles_2d.h"
#include "src/components/projectile/projectile.h"

namespace game {

class BaseCaster;

class SpiralBall : public engine::Node2D, public Projectile {
 public:
  static constexpr const char* SCENE = "src/spells/spiral_ball/spiral_ball";
  // The share of the orbit where the ball starts and ends.
  static constexpr float INNER = 0.2f;

  // Its `speed` is degrees per second of turning and pixels per second of moving out
  // and in: 150, with damage 5 and knockback 20, until its caster sets them.
  SpiralBall();

  // The orbit radius the ball reaches.
  double area = 35.0;
  // Seconds from launch until it retracts.
  double duration = 0.0;
  // The ball's full offset along the anchor's up axis: -area.
  double pivot_height = 0.0;
  bool duration_end = false;
  engine::Handle<BaseCaster> caster;

  engine::Node2D* pivot;
  engine::Area2D* hit_box;
  engine::CPUParticles2D* trail_particles;
  engine::Timer* duration_timer;

  // The ball has retracted and is gone.
  engine::Signal<> timeout;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _physics_process(double delta) override;

 private:
  void _on_hit_box_area_entered(engine::Area2D* area);
};

}  // namespace game
