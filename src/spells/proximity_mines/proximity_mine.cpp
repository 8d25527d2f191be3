/*
 * Runs a mine from the throw to its single burst. The caster sets its numbers before it enters the
 * scene, where _ready starts the fuse; physics steps then carry it to `target_position` until
 * `lying_` stops them. An enemy's hurt box and the fuse both end in explode, where `exploding`
 * lets just the first one through.
 */
#include "src/spells/proximity_mines/proximity_mine.h"

#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "engine/render/sprite_sheet.h"
#include "src/components/explosion_area/explosion_area.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/sfx.h"
#include "src/player/base_caster.h"
#include "src/spells/strike_common/spell_explosion.h"

namespace game {
namespace {

const engine::SceneRegistration kProximityMineScene{ProximityMine::SCENE,
                                                    [] { return std::make_unique<ProximityMine>(); }};

}  // namespace

ProximityMine::ProximityMine()
    : engine::Area2D("proximity_mine"),
      Projectile(0.0, 0.0, 0.0),
      hit_effect_color(engine::Color::from_string("#c56762")) {
  // Seen by nothing; sees enemy hurt boxes (any of them sets it off) and walls.
  set_collision_layer(0);
  set_collision_mask(1u | 1u << global().get_layer("enemy_hurt"));
  set_monitorable(false);

  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load("assets/sprites/spells/mine.json")->apply(*animated_sprite);
  animated_sprite->play("default");
  collision_shape_2d = add_child(engine::CollisionShape2D::circle(5.0f));
  visibility_notifier_2d = add_child(std::make_unique<VisibilityNotifier2D>());
  // The one second is a placeholder: _ready starts the timer with the mine's own duration.
  explosion_timer = add_child(std::make_unique<engine::Timer>("explosion_timer", 1.0, true));
  explosion_timer->timeout.connect(this, &ProximityMine::explode);

  area_entered.connect(this, &ProximityMine::_on_area_entered);
  body_entered.connect(this, &ProximityMine::_on_body_entered);
}

const engine::PropertyTable& ProximityMine::class_properties() {
  static const engine::PropertyTable table{
      &engine::Area2D::class_properties(),
      properties<ProximityMine>({engine::field("hit_effect_color", &ProximityMine::hit_effect_color),
                                 engine::field("duration", &ProximityMine::duration),
                                 engine::field("area", &ProximityMine::area),
                                 engine::field("target_position", &ProximityMine::target_position),
                                 engine::field("velocity", &ProximityMine::velocity),
                                 engine::field("exploding", &ProximityMine::exploding),
                                 engine::field("modifiers", &ProximityMine::modifiers)})};
  return table;
}

void ProximityMine::_ready() {
  // With a duration of 0 the timer is never started, which leaves contact as the only trigger.
  if (duration != 0.0) explosion_timer->start(duration);
}

void ProximityMine::_physics_process(double delta) {
  if (lying_) return;
  // Worked out afresh each step, so a goal moved by a wall contact takes effect at once.
  velocity = (target_position - get_global_position()).normalized() * float(speed);
  position += velocity * float(delta);
  // The mine heads straight for its point, so a step of up to 20 pixels can't jump over the 10
  // pixel circle around it. At 60 steps a second that allows a speed of 1200.
  if (get_global_position().distance_to(target_position) <= ARRIVAL) lying_ = true;
}

void ProximityMine::_on_body_entered(engine::PhysicsBody2D*) {
  // Makes the mine's own place its goal, so it is already within ARRIVAL and the next physics step
  // lays it down.
  target_position = get_global_position();
}

void ProximityMine::_on_area_entered(engine::Area2D* other) {
  if (dynamic_cast<HurtBox*>(other)) explode();
}

void ProximityMine::explode() {
  // The node outlives this call, as queue_free only marks it for deletion, so a second hurt box or
  // the timer may still call in. The flag is set before the explosion is added for the same
  // reason.
  if (exploding) return;
  exploding = true;
  add_explosion_area(spell_explosion(*this));
  if (visibility_notifier_2d->is_on_screen()) {
    global().add_floor_hit_effect(get_global_position(), area, hit_effect_color);
    sfx().add_explosion_short();
  }
  queue_free();
}

}  // namespace game
