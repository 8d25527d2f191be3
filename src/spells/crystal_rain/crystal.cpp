/*
 * Runs a crystal through two phases, the fall and the burst. Entering the scene fixes the fall
 * velocity and starts the marker's tween; each physics step then moves the crystal until it
 * reaches the height of its target point. From there `landed_` stops the movement and a second
 * tween times the explosion, the end of the flash and the freeing. Speed, area and target point
 * must be set before the node enters the scene.
 */
#include "src/spells/crystal_rain/crystal.h"

#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite_sheet.h"
#include "src/components/explosion_area/explosion_area.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/player/base_caster.h"
#include "src/spells/strike_common/spell_explosion.h"

namespace game {
namespace {

const engine::SceneRegistration kCrystalScene{Crystal::SCENE, [] { return std::make_unique<Crystal>(); }};

}  // namespace

Crystal::Crystal()
    : engine::Node2D("crystal"),
      Projectile(350.0, 10.0, 50.0),
      hit_effect_color(engine::Color::from_string("#6297c5")) {
  // The child nodes are owned by the crystal through add_child(); the members are plain pointers
  // that live as long as it does.
  glow = add_child(std::make_unique<Glow>());
  glow->modulate = engine::Color::rgba8(170, 215, 255, 220);
  glow->hide();
  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load("assets/sprites/spells/crystal.json")->apply(*animated_sprite);
  animated_sprite->play("default");
  target_marker = add_child(std::make_unique<engine::Sprite>("target_marker"));
  engine::SpriteSheet::load("assets/sprites/spells/crystal_marker.json")->apply(*target_marker);
  // On the floor with the bodies, not raised with the falling crystal (a lower z would
  // go under the map's floor).
  target_marker->z_as_relative = false;
  target_marker->z_index = 0;
  target_marker_tween = add_child(std::make_unique<engine::Tween>("target_marker_tween"));
  burst_tween_ = add_child(std::make_unique<engine::Tween>("burst_tween"));
  sfx = add_child(std::make_unique<SpellSound>("assets/sounds/spells/crystal_rain.wav"));

  // Sees walls only.
  detection_area = add_child(std::make_unique<engine::Area2D>("detection_area"));
  detection_area->set_collision_layer(0);
  detection_area->set_collision_mask(1u);
  detection_area->set_monitorable(false);
  detection_area->add_child(engine::CollisionShape2D::circle(3.0f));
  // This path does not go through burst(), so touching a wall causes no splash, sound or explosion
  // of its own.
  detection_area->body_entered.connect(this, [this](engine::PhysicsBody2D*) { queue_free(); });
  // Falls in front of the enemies it strikes.
  z_index = 5;
}

const engine::PropertyTable& Crystal::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node2D::class_properties(),
      properties<Crystal>({engine::field("hit_effect_color", &Crystal::hit_effect_color),
                           engine::field("area", &Crystal::area),
                           engine::field("target_position", &Crystal::target_position),
                           engine::field("velocity", &Crystal::velocity)})};
  return table;
}

void Crystal::_ready() {
  // Worked out here and not in the constructor because the caster changes the speed after
  // construction. At speed 350 a drop of 150 pixels takes about 0.43 seconds.
  velocity = engine::Vec2{0.0f, 1.0f} * float(speed);
  target_marker->set_global_position(target_position);
  target_marker->scale = {0.2f, 0.2f};
  target_marker_tween->tween_value<engine::Vec2>([this](engine::Vec2 s) { target_marker->scale = s; },
                                                 {0.2f, 0.2f}, {1.0f, 1.0f}, 0.9);
  // The fade runs beside the growth but waits 0.9 seconds, so it begins as the marker reaches full
  // size and would end at 1.2 seconds. A crystal that lands earlier hides the marker in burst().
  target_marker_tween->parallel()
      .tween_value<float>([this](float a) { target_marker->modulate.a = a; }, 1.0f, 0.0f, 0.3)
      .set_delay(0.9);
  target_marker_tween->play();
}

void Crystal::_physics_process(double delta) {
  // A landed crystal still meets the height test below, so without this return each step would
  // start another burst.
  if (landed_) return;
  position += velocity * float(delta);
  // The marker is a child and would fall along with the crystal; setting its global position again
  // after each move pins it to the floor.
  target_marker->set_global_position(target_position);
  // Movement comes in steps, so the crystal rarely hits the exact height, and >= catches the first
  // step at or past it. At speed 350 and 1/60 second a step is about 5.8 pixels, which is the most
  // it can overshoot.
  if (get_global_position().y >= target_position.y) burst();
}

void Crystal::burst() {
  landed_ = true;
  animated_sprite->hide();
  global().add_floor_hit_effect(get_global_position(), area, hit_effect_color);
  sfx->play_pitched(0.7, 1.0);
  target_marker->hide();
  glow->show();
  // The entries run one after another, counted from the landing: the explosion at 0.15 seconds,
  // then the end of the flash at 0.25. The crystal hides its sprite but stays alive meanwhile,
  // since the tween and the sound are its children; only the last callback arranges its freeing.
  burst_tween_->tween_interval(EXPLOSION_DELAY);
  burst_tween_->tween_callback([this] { explode(); });
  burst_tween_->tween_interval(GLOW_TIME);
  burst_tween_->tween_callback([this] {
    glow->hide();
    sfx->free_when_done(*this);
  });
  burst_tween_->play();
}

void Crystal::explode() {
  add_explosion_area(spell_explosion(*this));
}

}  // namespace game
