/*
 * Gives the flying balls their body, flight and damage. A caster calls launch before the ball
 * enters the scene; from then on each physics step moves it along `velocity`, and the overlap
 * signals end the flight or report an enemy. A hurt box gets either a direct hit or an explosion,
 * and then the derived class decides in _after_contact whether the ball lives on.
 */
#include "src/spells/light_ball/projectile_ball.h"

#include "engine/core/property_field.h"
#include "engine/render/sprite_sheet.h"
#include "src/components/explosion_area/explosion_area.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/player/base_caster.h"
#include "src/spells/strike_common/spell_explosion.h"

namespace game {

ProjectileBall::ProjectileBall(std::string name, const char* sheet, engine::Gradient trail)
    : engine::Area2D(std::move(name)), Projectile(350.0, 10.0, 50.0) {
  // Seen by nothing; sees enemy hurt boxes (every area it enters is hit) and walls.
  set_collision_layer(0);
  // The shift binds tighter than the `|`, so this is bit 0 plus the enemy layer's bit: a layer
  // number of 3 would give 1 | 8 = 9.
  set_collision_mask(1u | 1u << global().get_layer("enemy_hurt"));
  set_monitorable(false);

  trail_particles = add_child(std::make_unique<engine::CPUParticles2D>("trail_particles"));
  trail_particles->amount = 24;
  trail_particles->lifetime = 0.35;
  trail_particles->emission_shape = engine::CPUParticles2D::EmissionShape::SPHERE;
  trail_particles->emission_sphere_radius = 2.5f;
  trail_particles->spread = 180.0f;
  trail_particles->initial_velocity_min = 2.0f;
  trail_particles->initial_velocity_max = 8.0f;
  trail_particles->gravity = {};
  trail_particles->scale_amount_max = 2.0f;
  trail_particles->scale_amount_curve = engine::Curve{{0.0f, 1.0f}, {1.0f, 0.3f}};
  trail_particles->color_ramp = std::move(trail);
  // Off until _ready has read the player's particle setting.
  trail_particles->emitting = false;

  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load(sheet)->apply(*animated_sprite);
  animated_sprite->play("default");
  // `area` is a diameter, hence radius 5. Launch doesn't resize this circle: a larger area widens
  // the explosion, not the reach of the touch.
  collision_shape = add_child(engine::CollisionShape2D::circle(float(AREA_INITIAL * 0.5)));

  area_entered.connect(this, &ProjectileBall::_on_area_entered);
  body_entered.connect(this, &ProjectileBall::_on_body_entered);
}

const engine::PropertyTable& ProjectileBall::class_properties() {
  static const engine::PropertyTable table{
      &engine::Area2D::class_properties(),
      properties<ProjectileBall>({engine::field("area", &ProjectileBall::area),
                                  engine::field("velocity", &ProjectileBall::velocity)})};
  return table;
}

void ProjectileBall::launch(BaseCaster& owner, engine::Vec2 from, engine::Vec2 direction, double spell_area) {
  caster = &owner;
  rotation = direction.angle();
  // Must come before `velocity`, which is built from it. A record without a speed keeps the ball's
  // current one.
  speed = owner.data->number("speed", speed);
  area = owner.data->number("area", area) + spell_area;
  damage = owner.damage;
  velocity = direction * float(speed);
  position = from + direction;
}

void ProjectileBall::_ready() {
  trail_particles->emitting = settings().get_particle_effect();
}

void ProjectileBall::_physics_process(double delta) {
  position += velocity * float(delta);
}

HitRecord ProjectileBall::hit_record() const {
  // The push follows the flight, so `direction` is overwritten with the ball's heading.
  HitRecord hit = magic_hit(damage, damage_knockback, get_global_position(), caster.as<engine::Object>());
  hit.direction = velocity.normalized();
  return hit;
}

ExplosionSource ProjectileBall::explosion() const {
  return spell_explosion(*this);
}

void ProjectileBall::_explode() {
  add_explosion_area(explosion());
}

void ProjectileBall::_on_area_entered(engine::Area2D* other) {
  auto* hurt_box = dynamic_cast<HurtBox*>(other);
  if (!hurt_box) return;
  // An exact comparison: a record area of 10 with no bonus stays on the direct hit, while a bonus
  // of 5 makes 15 and explodes.
  if (area == AREA_INITIAL) {
    HitRecord hit = hit_record();
    hurt_box->hitted(hit);
  } else {
    // The touched enemy takes part in the explosion like any other.
    _explode();
  }
  // Last, because it may change `velocity`, which the hit record reads for its direction.
  _after_contact();
}

void ProjectileBall::_on_body_entered(engine::PhysicsBody2D*) {
  queue_free();
}

}  // namespace game
