/*
 * Plays one lightning strike from fall to thunder. The bolt is built with its picture, a hidden
 * glow, a sound and a running timer; _process keeps it on its target, the timer calls strike for
 * the damage, and the end of the animation clears the picture away. The two signals are
 * independent, so the animation has to last longer than STRIKE_DELAY for the bolt to be freed.
 */
#include "src/spells/lightning_bolt/lightning_bolt.h"

#include "engine/core/property_field.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/render/sprite_sheet.h"
#include "src/components/explosion_area/explosion_area.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/player/base_caster.h"
#include "src/spells/strike_common/spell_explosion.h"

namespace game {
namespace {

const engine::SceneRegistration kLightningBoltScene{LightningBolt::SCENE,
                                                    [] { return std::make_unique<LightningBolt>(); }};

}  // namespace

LightningBolt::LightningBolt() : engine::Node2D("lightning_bolt") {
  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load("assets/sprites/spells/lightning_bolt.json")->apply(*animated_sprite);
  animated_sprite->animation_finished.connect(this, &LightningBolt::_on_animation_finished);
  glow = add_child(std::make_unique<Glow>());
  glow->modulate = engine::Color::rgba8(255, 240, 170, 200);
  glow->hide();
  sfx = add_child(std::make_unique<SpellSound>("assets/sounds/spells/lightning_bolt.wav"));
  strike_timer_ = add_child(std::make_unique<engine::Timer>("strike_timer", STRIKE_DELAY, true, true));
  strike_timer_->timeout.connect(this, &LightningBolt::strike);
  // Falls in front of the enemy it strikes.
  z_index = 5;
}

const engine::PropertyTable& LightningBolt::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node2D::class_properties(),
      {engine::field("damage", &LightningBolt::damage), engine::field("area", &LightningBolt::area),
       engine::field("damage_knockback", &LightningBolt::damage_knockback)}};
  return table;
}

void LightningBolt::_ready() {
  // Mirrors about half of the bolts, so that they don't all look alike.
  animated_sprite->flip_h = engine::rng().randi_range(0, 100) >= 50;
  animated_sprite->play("default");
}

void LightningBolt::_process(double) {
  // Once the enemy is gone the handle is empty and the bolt stays at the last position it copied.
  if (const engine::Node2D* aim = target.get()) set_global_position(aim->get_global_position());
}

void LightningBolt::strike() {
  glow->show();
  sfx->play_pitched(0.7, 1.0);
  // The explosion is described from the bolt as it stands now, so the damage, area and position
  // set up to this moment are the ones that count.
  add_explosion_area(spell_explosion(*this));
}

// Only the visible parts vanish here. The sound is a child of the bolt, so the bolt has to outlive
// the picture for the thunder to play out.
void LightningBolt::_on_animation_finished() {
  animated_sprite->hide();
  glow->hide();
  // The strike comes before the last frame; only then may the bolt go.
  if (strike_timer_->is_stopped()) sfx->free_when_done(*this);
}

}  // namespace game
