#pragma once
// The overlap area through which a combatant receives hits (the child "hurt_box" of the
// player, of every enemy body and of the shield barrier). It hands each hit record to the
// owner's Stats and shows the result: the damage number, the hit sound and a flash of the
// owner's sprite with the owner in its HITTED state, or "miss" when the hit did not land.

#include <string>

#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/render/sprite_base.h"
#include "src/components/stats/hit_record.h"

namespace game {

class Fighter;
class Stats;

class HurtBox : public engine::Area2D {
 public:
  HurtBox();

  // Path from the hurt box to the owner's sprite, whose flash is shown.
  std::string sprite_path;
  engine::Color damage_text_color = *engine::Color::parse("#f79617");
  engine::Color damage_sprite_color = *engine::Color::parse("#dc0500");

  engine::Handle<engine::SpriteBase> sprite;
  engine::Handle<engine::Node> parent;
  engine::Handle<Stats> stats;

  // Every dealer calls this; `data.damage` is lowered in place by the stats.
  void hitted(HitRecord& data);
  // Shows a landed hit where the hurt box stands.
  void damage_effect(double damage);

  // The flash and the owner's HITTED state last this long (a scene property).
  engine::Timer* hit_effect_timer() const { return hit_effect_timer_; }

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;

 private:
  void _on_hit_effect_timer_timeout();
  // When the owner is a Fighter.
  void set_owner_state_unless_dead(STATES state);

  engine::Timer* hit_effect_timer_;
  // `parent` as a Fighter (null when it is none), while `parent` is the object of this id:
  // ids are never reused, so the pointer is only read while that object lives.
  uint64_t owner_id_ = 0;
  Fighter* owner_fighter_ = nullptr;
};

}  // namespace game
