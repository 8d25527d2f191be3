/*
 * Flies a bolt straight at its target, turning after it on each physics step, and hits it on
 * arrival. No collision is tested here: closeness to `target_position` alone sets off `strike`, so
 * enemies passed on the way are not touched. If the target vanishes, the bolt flies on to the last
 * place it was seen and ends there without a hit.
 */
#include "src/spells/cold_bolt/cold_bolt.h"

#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "engine/render/sprite_sheet.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/core/services.h"
#include "src/core/settings.h"

namespace game {
namespace {

const engine::SceneRegistration kColdBoltScene{ColdBolt::SCENE, [] { return std::make_unique<ColdBolt>(); }};

}  // namespace

ColdBolt::ColdBolt() : engine::Node2D("cold_bolt"), Projectile(350.0, 10.0, 50.0) {
  trail_particles = add_child(std::make_unique<engine::CPUParticles2D>("trail_particles"));
  trail_particles->amount = 20;
  trail_particles->lifetime = 0.3;
  trail_particles->emission_shape = engine::CPUParticles2D::EmissionShape::SPHERE;
  trail_particles->emission_sphere_radius = 2.0f;
  trail_particles->spread = 180.0f;
  trail_particles->initial_velocity_max = 6.0f;
  trail_particles->gravity = {};
  trail_particles->color_ramp = {{0.0f, engine::Color::rgba8(230, 250, 255)},
                                 {1.0f, engine::Color::rgba8(120, 190, 255, 0)}};
  // Kept off until `_ready` has read the player's particle setting.
  trail_particles->emitting = false;
  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load("assets/sprites/spells/cold_bolt.json")->apply(*animated_sprite);
  animated_sprite->play("default");
  // Falls in front of the enemies it strikes.
  z_index = 5;
}

const engine::PropertyTable& ColdBolt::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node2D::class_properties(),
      properties<ColdBolt>({engine::field("modifiers", &ColdBolt::modifiers),
                            engine::field("velocity", &ColdBolt::velocity),
                            engine::field("target_position", &ColdBolt::target_position)})};
  return table;
}

void ColdBolt::_ready() {
  trail_particles->emitting = settings().get_particle_effect();
  // Taken at once, so the bolt has a place to fly to even if the target is gone by the first
  // physics step. Without a target, a position set beforehand stays in force.
  if (engine::Node2D* aim = target.get()) target_position = aim->get_global_position();
}

void ColdBolt::_physics_process(double delta) {
  if (engine::Node2D* aim = target.get()) target_position = aim->get_global_position();
  const engine::Vec2 direction = (target_position - get_global_position()).normalized();
  rotation = direction.angle();
  velocity = direction * float(speed);
  // A speed of 300 and a step of 0.02 seconds move the bolt 6 pixels. The distance is checked
  // after the move, so arrival counts in the same step.
  position += velocity * float(delta);
  if (get_global_position().distance_to(target_position) <= ARRIVAL) strike();
}

void ColdBolt::strike() {
  // The bolt ends whether or not anything is left to hit. Deletion is only queued, so the fields
  // used below can still be read.
  queue_free();
  engine::Node2D* aim = target.get();
  if (!aim) return;
  auto* hurt_box = aim->get_node_as<HurtBox>("hurt_box");
  if (!hurt_box) return;
  hit(*hurt_box, get_global_position(), caster.as<engine::Object>(), modifiers);
}

}  // namespace game
