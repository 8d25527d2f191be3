/*
 * Moves a ball around an anchor by turning the anchor while sliding its child pivot along the
 * anchor's local y axis. The caster writes speed, area and duration between construction and
 * entering the tree, because _ready turns them into the timer start and the pivot offsets. From
 * then on _physics_process drives everything from two values, the pivot's y and duration_end,
 * which the timer sets. Hits arrive separately, through the hit box's signal.
 */
#include "src/spells/spiral_ball/spiral_ball.h"

#include <numbers>

#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite_sheet.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/player/base_caster.h"

namespace game {
namespace {

const engine::SceneRegistration kSpiralBallScene{SpiralBall::SCENE,
                                                 [] { return std::make_unique<SpiralBall>(); }};

}  // namespace

SpiralBall::SpiralBall() : engine::Node2D("spiral_ball"), Projectile(150.0, 5.0, 20.0) {
  pivot = add_child(std::make_unique<engine::Node2D>("pivot"));
  trail_particles = pivot->add_child(std::make_unique<engine::CPUParticles2D>("trail_particles"));
  trail_particles->amount = 24;
  trail_particles->lifetime = 0.4;
  trail_particles->emission_shape = engine::CPUParticles2D::EmissionShape::SPHERE;
  trail_particles->emission_sphere_radius = 2.5f;
  trail_particles->spread = 180.0f;
  trail_particles->initial_velocity_max = 5.0f;
  trail_particles->gravity = {};
  trail_particles->color_ramp = {{0.0f, engine::Color::rgba8(240, 200, 255)},
                                 {1.0f, engine::Color::rgba8(150, 80, 210, 0)}};
  trail_particles->emitting = false;
  auto* sprite = pivot->add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load("assets/sprites/spells/spiral_ball.json")->apply(*sprite);
  sprite->play("default");
  hit_box = pivot->add_child(std::make_unique<engine::Area2D>("hit_box"));
  hit_box->set_collision_layer(0);
  // The box sits on no layer itself and looks only for enemy hurt boxes, whose layer number is
  // looked up by name and shifted into a mask bit.
  hit_box->set_collision_mask(1u << global().get_layer("enemy_hurt"));
  hit_box->set_monitorable(false);
  hit_box->add_child(engine::CollisionShape2D::circle(5.0f));
  hit_box->area_entered.connect(this, &SpiralBall::_on_hit_box_area_entered);
  duration_timer = add_child(std::make_unique<engine::Timer>("duration_timer", 1.0, true));
  // The timer only raises the flag; the way back in and the freeing are left to _physics_process.
  duration_timer->timeout.connect(this, [this] { duration_end = true; });
}

const engine::PropertyTable& SpiralBall::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node2D::class_properties(),
      properties<SpiralBall>(
          {engine::field("area", &SpiralBall::area), engine::field("duration", &SpiralBall::duration)})};
  return table;
}

void SpiralBall::_ready() {
  if (duration > 0.0) duration_timer->start(duration);
  pivot_height = -area;
  // Up is negative y, so an area of 35 gives a pivot_height of -35 and a start at -7.
  pivot->position = {0.0f, float(INNER * pivot_height)};
  trail_particles->emitting = settings().get_particle_effect();
}

void SpiralBall::_physics_process(double delta) {
  rotation += float(delta * speed * std::numbers::pi / 180.0);
  // At speed 150 a step of 1/60 second turns 2.5 degrees and moves 2.5 pixels.
  const float step = float(delta * speed);
  const float inner = float(INNER * pivot_height);
  float& y = pivot->position.y;
  // Offsets are negative, so outward means a smaller y. While the ball circles at full radius none
  // of the three branches applies: y equals pivot_height and is still below inner.
  if (!duration_end && y > pivot_height) {
    y = std::max(y - step, float(pivot_height));
  } else if (duration_end && y < inner) {
    y += step;
  } else if (y >= inner) {
    // The caster counts its live balls by this signal, so it goes out before the node is queued
    // for freeing.
    timeout.emit();
    queue_free();
  }
}

void SpiralBall::_on_hit_box_area_entered(engine::Area2D* area_entered) {
  auto* hurt_box = dynamic_cast<HurtBox*>(area_entered);
  if (!hurt_box) return;
  hit(*hurt_box, pivot->get_global_position(), caster.as<engine::Object>());
}

}  // namespace game
