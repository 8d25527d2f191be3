/*
 * Builds two particle emitters and a timer, and runs the opening glow from them. The constructor
 * sets the emitters up, _ready starts the timer, and the first _process moves both emitters to the
 * player. When the timer runs out, both stop emitting, and a second wait passes before `finished`
 * goes out and the node queues its removal.
 */
#include "src/effects/start/start_effect.h"

#include "engine/core/scene_tree.h"
#include "src/core/global.h"
#include "src/core/services.h"

namespace game {

namespace {

// Particles fade from their colour to nothing over their life.
engine::Gradient fade_out() {
  engine::Gradient ramp;
  ramp.add_point(0.0f, engine::Color{});
  ramp.add_point(1.0f, *engine::Color::parse("#00ffffff"));
  return ramp;
}

}  // namespace

StartEffect::StartEffect() : engine::Node2D("start_effect") {
  z_index = 50;

  outside_particles = add_child(std::make_unique<engine::CPUParticles2D>("outside_particles"));
  outside_particles->amount = 48;
  outside_particles->lifetime = 0.7;
  outside_particles->emission_shape = engine::CPUParticles2D::EmissionShape::SPHERE;
  outside_particles->emission_sphere_radius = 34.0f;
  outside_particles->direction = {0.0f, -1.0f};
  outside_particles->spread = 25.0f;
  outside_particles->initial_velocity_min = 6.0f;
  outside_particles->initial_velocity_max = 18.0f;
  outside_particles->gravity = {0.0f, -20.0f};
  outside_particles->scale_amount_min = 1.0f;
  outside_particles->scale_amount_max = 2.0f;
  outside_particles->color = *engine::Color::parse("#94d0ee");
  outside_particles->color_ramp = fade_out();

  inner_particles = add_child(std::make_unique<engine::CPUParticles2D>("inner_particles"));
  inner_particles->amount = 32;
  inner_particles->lifetime = 0.6;
  inner_particles->emission_shape = engine::CPUParticles2D::EmissionShape::RECTANGLE;
  inner_particles->emission_rect_extents = {6.0f, 2.0f};
  inner_particles->direction = {0.0f, -1.0f};
  inner_particles->spread = 8.0f;
  inner_particles->initial_velocity_min = 30.0f;
  inner_particles->initial_velocity_max = 60.0f;
  // Without gravity the column keeps its launch speed: a particle at 60 pixels per second climbs
  // about 36 pixels in its 0.6 seconds.
  inner_particles->gravity = {};
  inner_particles->scale_amount_min = 1.0f;
  inner_particles->scale_amount_max = 3.0f;
  inner_particles->color = *engine::Color::parse("#fff4b0");
  inner_particles->color_ramp = fade_out();

  stop_timer = add_child(std::make_unique<engine::Timer>("stop_timer", EMIT_SECONDS, true));
  stop_timer->timeout.connect(this, &StartEffect::_on_stop_timer_timeout);
}

void StartEffect::_ready() {
  stop_timer->start();
}

void StartEffect::_process(double /*delta*/) {
  // A frame after entering, the player stands where the run begins.
  if (engine::Node2D* player = global().player.node()) {
    const engine::Vec2 at = player->get_global_position();
    // Negative y is up: with the player at (100, 60) the sparks centre on (100, 52) and the column
    // on (100, 60).
    outside_particles->set_global_position(at + engine::Vec2{0.0f, -8.0f});
    inner_particles->set_global_position(at);
  }
  // One placement is enough, so the per-frame work ends here, also when no player was found; the
  // emitters then stay where they were.
  set_process(false);
}

void StartEffect::_on_stop_timer_timeout() {
  outside_particles->emitting = false;
  inner_particles->emitting = false;
  // Lets particles already in flight fade; after one second of emission this puts `finished` about
  // 1.5 seconds after _ready.
  get_tree()->create_timer(FADE_SECONDS)->timeout.connect(this, [this] {
    finished.emit();
    queue_free();
  });
}

}  // namespace game
