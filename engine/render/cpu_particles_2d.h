#pragma once
// Particles simulated on the CPU: bursts (one_shot, explosiveness 1) and steady
// emission. `amount` particles share one cycle of `lifetime` seconds; particle i is
// born at i / amount of the cycle, squeezed towards the start by `explosiveness`.
// A one-shot emitter stops after one cycle. `finished` is emitted once the emission
// has stopped and the last particle has died. Particles live in world space unless
// `local_coords` is set, so they stay behind a moving emitter.

#include <memory>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "engine/render/ramp.h"

namespace engine {

class Texture;

class CPUParticles2D : public Node2D {
 public:
  enum class EmissionShape { POINT, SPHERE, RECTANGLE };

  explicit CPUParticles2D(std::string name = {});

  bool emitting = true;
  int amount = 8;
  double lifetime = 1.0;
  bool one_shot = false;
  float explosiveness = 0.0f;
  // Shortens lives by up to this share, at random.
  float lifetime_randomness = 0.0f;
  double speed_scale = 1.0;
  bool local_coords = false;

  EmissionShape emission_shape = EmissionShape::POINT;
  float emission_sphere_radius = 1.0f;
  Vec2 emission_rect_extents{1.0f, 1.0f};

  Vec2 direction{1.0f, 0.0f};
  // Half the cone of directions, in degrees.
  float spread = 45.0f;
  float initial_velocity_min = 0.0f;
  float initial_velocity_max = 0.0f;
  Vec2 gravity{0.0f, 98.0f};
  // Speed lost per second.
  float damping_min = 0.0f;
  float damping_max = 0.0f;

  float scale_amount_min = 1.0f;
  float scale_amount_max = 1.0f;
  // Multiplies the scale over a particle's life (offset 0 at birth, 1 at death).
  Curve scale_amount_curve;
  Color color;
  // Multiplies the colour over a particle's life.
  Gradient color_ramp;
  // Drawn per particle, centred; without one a particle is a square pixel.
  std::shared_ptr<const Texture> texture;

  // Kills every particle and starts a new cycle with emission on.
  void restart();
  // Particles alive now.
  int get_alive_count() const;

  Signal<> finished;

  // Drawn whenever it is visible.
  void _draw(Canvas& canvas) override;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _process(double delta) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float life = 0.0f;
    float scale = 1.0f;
    float damping = 0.0f;
    bool alive = false;
  };

  // `to_world`: emitter space to the space particles live in.
  void spawn(Particle& p, const Transform2D& to_world);
  void emit_during(double delta);
  float random_between(float a, float b) { return a + (b - a) * float(random_.randf()); }

  std::vector<Particle> particles_;
  double cycle_time_ = 0.0;
  bool finished_sent_ = false;
  bool had_emission_ = false;
  Random random_;
};

}  // namespace engine
