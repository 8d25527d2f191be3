#include "src/components/hurt_box/hurt_box.h"

#include "engine/core/property_field.h"
#include "src/components/stats/stats.h"
#include "src/core/fighter.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/sfx.h"

namespace game {

const engine::PropertyTable& HurtBox::class_properties() {
  static const engine::PropertyTable table{
      &engine::Area2D::class_properties(),
      {engine::field("sprite_path", &HurtBox::sprite_path),
       engine::field("damage_text_color", &HurtBox::damage_text_color),
       engine::field("damage_sprite_color", &HurtBox::damage_sprite_color)}};
  return table;
}

HurtBox::HurtBox()
    : engine::Area2D("hurt_box"),
      hit_effect_timer_(add_child(std::make_unique<engine::Timer>("hit_effect_timer", 0.2, true, false))) {
  hit_effect_timer_->timeout.connect(this, &HurtBox::_on_hit_effect_timer_timeout);
}

void HurtBox::_ready() {
  parent = get_parent();
  if (!stats && parent) stats = parent->get_node_as<Stats>("stats");
  if (!sprite_path.empty()) sprite = get_node_as<engine::SpriteBase>(sprite_path);
}

void HurtBox::set_owner_state_unless_dead(STATES state) {
  engine::Node* node = parent.get();
  if (!node) return;
  // The cast walks the owner's classes: once per owner, not on every hit of a blast.
  if (node->get_instance_id() != owner_id_) {
    owner_id_ = node->get_instance_id();
    owner_fighter_ = dynamic_cast<Fighter*>(node);
  }
  Fighter* owner = owner_fighter_;
  // A dead owner stays dead, also when a hit lands in the same step as the killing one.
  if (owner && !owner->is_dead()) owner->set_state(state);
}

void HurtBox::hitted(HitRecord& data) {
  Stats* target = stats.get();
  if (target && target->hitted(data)) {
    set_owner_state_unless_dead(STATES::HITTED);
    damage_effect(data.damage);
    hit_effect_timer_->start();
  } else {
    global().add_miss_text(get_global_position(), damage_text_color);
  }
}

void HurtBox::damage_effect(double damage) {
  global().add_damage_text(damage, *this, damage_text_color, get_instance_id());
  sfx().add_hit();
  if (engine::SpriteBase* s = sprite.get()) {
    // Set directly: a crowd caught by one blast flashes in one frame.
    engine::Color flash = damage_sprite_color;
    flash.a *= settings().flash_strength();
    s->shader_params.add_color = true;
    s->shader_params.color = flash;
  }
}

void HurtBox::_on_hit_effect_timer_timeout() {
  set_owner_state_unless_dead(STATES::IDLE);
  if (engine::SpriteBase* s = sprite.get()) s->shader_params.add_color = false;
}

}  // namespace game
