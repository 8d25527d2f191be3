/*
 * Builds the enemy ball as an area with a small round shape, a sprite and a particle trail, then
 * lets it fly at a constant velocity. The firing code must set velocity, since nothing here
 * derives it from the speed given to Projectile. Two signals end the flight: a hurt box takes the
 * hit first, a body just frees the ball.
 */
#include "src/enemies/projectiles/ball/ball_projectile.h"

#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite_sheet.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"

namespace game {

namespace {
const engine::SceneRegistration kBallProjectileScene{BallProjectile::SCENE,
                                                     [] { return BallProjectile::make(); }};
}  // namespace

std::unique_ptr<BallProjectile> BallProjectile::make() {
  return std::make_unique<BallProjectile>();
}

BallProjectile::BallProjectile() : engine::Area2D("ball_projectile"), Projectile(350.0, 10.0, 80.0) {
  // get_layer gives a bit index, so index 3 would become the mask 8.
  set_collision_layer(1u << global().get_layer("projectile"));
  // Walls are layer 1.
  set_collision_mask(1u | 1u << global().get_layer("player_hurt"));
  add_child(engine::CollisionShape2D::circle(3.0f));

  trail_particles = add_child(std::make_unique<engine::CPUParticles2D>("trail_particles"));
  trail_particles->amount = 12;
  trail_particles->lifetime = 0.3;
  // Without gravity, a particle drifts just 2 * 0.3 = 0.6 to 6 * 0.3 = 1.8 pixels, so the trail
  // stays narrow.
  trail_particles->gravity = {};
  trail_particles->spread = 180.0f;
  trail_particles->initial_velocity_min = 2.0f;
  trail_particles->initial_velocity_max = 6.0f;
  trail_particles->color = *engine::Color::parse("#ec78ac");
  trail_particles->color_ramp.add_point(0.0f, {1.0f, 1.0f, 1.0f, 0.9f});
  trail_particles->color_ramp.add_point(1.0f, {1.0f, 1.0f, 1.0f, 0.0f});

  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load("assets/sprites/enemies/enemy_ball.json")->apply(*animated_sprite);
  animated_sprite->play("default");

  area_entered.connect(this, &BallProjectile::_on_area_entered);
  body_entered.connect(this, [this](engine::PhysicsBody2D*) { queue_free(); });
}

const engine::PropertyTable& BallProjectile::class_properties() {
  static const engine::PropertyTable table{
      &engine::Area2D::class_properties(),
      properties<BallProjectile>({engine::field("velocity", &BallProjectile::velocity)})};
  return table;
}

// The setting is read once per ball, on entering the scene.
void BallProjectile::_ready() {
  trail_particles->emitting = settings().get_particle_effect();
}

void BallProjectile::_physics_process(double delta) {
  // Scaling by delta keeps the speed independent of the tick rate: 350 at 60 ticks per second is
  // about 5.8 pixels a tick.
  position += velocity * float(delta);
}

void BallProjectile::_on_area_entered(engine::Area2D* area) {
  auto* hurt_box = dynamic_cast<HurtBox*>(area);
  // Any other kind of area is ignored and the ball flies on.
  if (!hurt_box) return;
  hit(*hurt_box, get_global_position(), caster);
  queue_free();
}

}  // namespace game
