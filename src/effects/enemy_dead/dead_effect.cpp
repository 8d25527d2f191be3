/*
 * Plays a one-time death burst from a sprite and a particle emitter, then frees itself. The
 * constructor sets up what is the same for each burst; _ready copies color, amount and lifetime to
 * the children and starts them, so these have to be set before the node enters the tree.
 */
#include "src/effects/enemy_dead/dead_effect.h"

#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "engine/render/sprite_sheet.h"
#include "src/core/services.h"
#include "src/core/settings.h"

namespace game {

namespace {
const engine::SceneRegistration kDeadEffectScene{DeadEffect::SCENE,
                                                 [] { return std::make_unique<DeadEffect>(); }};
}  // namespace

DeadEffect::DeadEffect() : engine::Node2D("dead_effect") {
  burst_sprite = add_child(std::make_unique<engine::AnimatedSprite>("burst_sprite"));
  engine::SpriteSheet::load("assets/effects/death_burst.json")->apply(*burst_sprite);

  particles_2d = add_child(std::make_unique<engine::CPUParticles2D>("particles_2d"));
  particles_2d->emitting = false;
  particles_2d->explosiveness = 1.0f;
  particles_2d->lifetime_randomness = 0.5f;
  particles_2d->emission_shape = engine::CPUParticles2D::EmissionShape::SPHERE;
  particles_2d->emission_sphere_radius = 4.0f;
  particles_2d->spread = 180.0f;
  particles_2d->initial_velocity_min = 20.0f;
  particles_2d->initial_velocity_max = 70.0f;
  particles_2d->gravity = {0.0f, 40.0f};
  particles_2d->damping_min = 40.0f;
  particles_2d->damping_max = 80.0f;
  // White at both ends, so the ramp changes only the alpha and leaves the hue to `color`.
  particles_2d->color_ramp.add_point(0.0f, {1.0f, 1.0f, 1.0f, 1.0f});
  particles_2d->color_ramp.add_point(1.0f, {1.0f, 1.0f, 1.0f, 0.0f});

  // Longer than the longest particle life.
  timeout_timer = add_child(std::make_unique<engine::Timer>("timeout_timer", 1.0, true, false));
  // The wait is fixed and not derived from `lifetime`, so particles meant to live longer than 1 s
  // need a longer wait here too.
  timeout_timer->timeout.connect(this, [this] { queue_free(); });
}

const engine::PropertyTable& DeadEffect::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node2D::class_properties(),
      {engine::field("color", &DeadEffect::color), engine::field("amount", &DeadEffect::amount),
       engine::field("lifetime", &DeadEffect::lifetime)}};
  return table;
}

void DeadEffect::_ready() {
  particles_2d->one_shot = true;
  particles_2d->color = color;
  particles_2d->amount = amount;
  particles_2d->lifetime = lifetime;
  particles_2d->restart();
  burst_sprite->modulate = color;
  // Only the ring is dimmed by the setting: at strength 0.5 an opaque colour shows at alpha 0.5,
  // while the particles keep the full colour. This has to follow the assignment above, which would
  // overwrite the dimmed alpha.
  burst_sprite->modulate.a *= settings().flash_strength();
  burst_sprite->play("default");
  timeout_timer->start();
}

}  // namespace game
