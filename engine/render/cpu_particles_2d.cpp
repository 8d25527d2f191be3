/*
 * Simulates particles in a fixed pool of slots, one slot per particle of the cycle. Each frame
 * first ages and moves the living, then fills the slots whose birth time falls within the step, so
 * a newborn is drawn once at its birth position before it moves. Drawing reads the same pool,
 * taking size and tint from age over life. Once emission has stopped and no slot is alive, the
 * finished signal goes out.
 */
#include "engine/render/cpu_particles_2d.h"

#include <algorithm>
#include <numbers>

#include "engine/core/property_field.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace engine {

// The instance id seeds the generator, so emitters with different ids and equal settings do not
// share a seed.
CPUParticles2D::CPUParticles2D(std::string name) : Node2D(std::move(name)), random_(get_instance_id()) {
  set_drawing();
}

const PropertyTable& CPUParticles2D::class_properties() {
  static const PropertyTable table{
      &Node2D::class_properties(),
      {field("emitting", &CPUParticles2D::emitting), field("amount", &CPUParticles2D::amount),
       field("lifetime", &CPUParticles2D::lifetime), field("one_shot", &CPUParticles2D::one_shot),
       field("explosiveness", &CPUParticles2D::explosiveness),
       field("lifetime_randomness", &CPUParticles2D::lifetime_randomness),
       field("speed_scale", &CPUParticles2D::speed_scale),
       field("local_coords", &CPUParticles2D::local_coords), field("direction", &CPUParticles2D::direction),
       field("spread", &CPUParticles2D::spread),
       field("initial_velocity_min", &CPUParticles2D::initial_velocity_min),
       field("initial_velocity_max", &CPUParticles2D::initial_velocity_max),
       field("gravity", &CPUParticles2D::gravity), field("damping_min", &CPUParticles2D::damping_min),
       field("damping_max", &CPUParticles2D::damping_max),
       field("scale_amount_min", &CPUParticles2D::scale_amount_min),
       field("scale_amount_max", &CPUParticles2D::scale_amount_max), field("color", &CPUParticles2D::color)}};
  return table;
}

// Slots are kept and only marked dead; with the cycle back at 0, the next step's window includes
// the births at time 0.
void CPUParticles2D::restart() {
  for (Particle& p : particles_) p.alive = false;
  cycle_time_ = 0.0;
  emitting = true;
  finished_sent_ = false;
}

int CPUParticles2D::get_alive_count() const {
  return int(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

void CPUParticles2D::spawn(Particle& p, const Transform2D& to_world) {
  Vec2 at;
  // The square root spreads points evenly over the disc: a roll of 0.25 gives half the radius,
  // whose circle holds a quarter of the area. Without it they would crowd the centre.
  if (emission_shape == EmissionShape::SPHERE) {
    at = Vec2::from_angle(random_between(0.0f, 2.0f * std::numbers::pi_v<float>)) *
         (emission_sphere_radius * std::sqrt(float(random_.randf())));
  } else if (emission_shape == EmissionShape::RECTANGLE) {
    at = {random_between(-emission_rect_extents.x, emission_rect_extents.x),
          random_between(-emission_rect_extents.y, emission_rect_extents.y)};
  }
  const float turn = random_between(-spread, spread) * std::numbers::pi_v<float> / 180.0f;
  const Vec2 heading = direction.normalized().rotated(turn);
  p.position = to_world.xform(at);
  // Normalizing after the transform keeps the emitter's scale out of the speed; only its direction
  // is taken.
  p.velocity =
      to_world.basis_xform(heading).normalized() * random_between(initial_velocity_min, initial_velocity_max);
  p.age = 0.0f;
  p.life = float(lifetime) * (1.0f - lifetime_randomness * float(random_.randf()));
  p.scale = random_between(scale_amount_min, scale_amount_max);
  p.damping = random_between(damping_min, damping_max);
  // A life of zero leaves the slot dead, which also keeps the division by life in `_draw` valid.
  p.alive = p.life > 0.0f;
}

// Needs a positive lifetime, or the wrapping loop could not end; `_process` checks this. With
// lifetime 1, time 0.9 and delta 0.3, the first pass covers 0.9 to 1.0 and the second 0 to 0.2.
void CPUParticles2D::emit_during(double delta) {
  const double share = 1.0 - std::clamp(double(explosiveness), 0.0, 1.0);
  const Transform2D to_world = local_coords ? Transform2D{} : get_global_transform();
  double from = cycle_time_, to = cycle_time_ + delta;
  while (emitting) {
    const double end = std::min(to, lifetime);
    for (size_t i = 0; i < particles_.size(); ++i) {
      // For 8 particles and lifetime 1, slot 4 is born at 0.5, or at 0.25 with explosiveness 0.5.
      // The window is half-open, so a birth on a step boundary happens once.
      const double birth = lifetime * share * double(i) / double(particles_.size());
      if (birth >= from && birth < end) spawn(particles_[i], to_world);
    }
    if (to < lifetime) {
      cycle_time_ = to;
      return;
    }
    from = 0.0;
    to -= lifetime;
    cycle_time_ = 0.0;
    if (one_shot) emitting = false;
  }
}

void CPUParticles2D::_process(double frame_delta) {
  const double delta = frame_delta * speed_scale;
  // Changing the amount clears the whole pool, living particles included; a negative amount counts
  // as zero.
  if (int(particles_.size()) != std::max(amount, 0))
    particles_.assign(size_t(std::max(amount, 0)), Particle{});
  const float dt = float(delta);
  for (Particle& p : particles_) {
    if (!p.alive) continue;
    p.age += dt;
    if (p.age >= p.life) {
      p.alive = false;
      continue;
    }
    p.velocity += gravity * dt;
    if (p.damping > 0.0f) {
      const float speed = p.velocity.length();
      // Speed 10 with damping 30 over 0.1 s keeps 7/10 of the velocity. The floor at 0 stops
      // damping from reversing the motion.
      p.velocity = speed > 0.0f ? p.velocity * (std::max(speed - p.damping * dt, 0.0f) / speed) : p.velocity;
    }
    p.position += p.velocity * dt;
  }
  if (emitting && lifetime > 0.0 && !particles_.empty()) {
    had_emission_ = true;
    finished_sent_ = false;
    emit_during(delta);
  }
  if (!emitting && had_emission_ && !finished_sent_ && get_alive_count() == 0) {
    // Set before emitting, so a handler that calls `restart` does not have its reset overwritten.
    finished_sent_ = true;
    finished.emit();
  }
}

void CPUParticles2D::_draw(Canvas& canvas) {
  if (!local_coords) canvas.draw_set_transform_layer();
  const Vec2 size = texture ? texture->get_size() : Vec2{1.0f, 1.0f};
  for (const Particle& p : particles_) {
    if (!p.alive) continue;
    const float t = p.age / p.life;
    const float s = p.scale * scale_amount_curve.sample(t, 1.0f);
    const Color c = color * color_ramp.sample(t, Color{});
    const Rect2 rect{p.position - size * (0.5f * s), size * s};
    if (texture) {
      canvas.draw_texture_rect(*texture, rect, c);
    } else {
      canvas.draw_rect(rect, c);
    }
  }
}

}  // namespace engine
