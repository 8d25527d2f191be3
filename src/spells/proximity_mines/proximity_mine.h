#pragma once
// A mine of the proximity mines: thrown from the mage towards its point, it lies there
// blinking until an enemy steps on it or its time runs out, then bursts once with an
// explosion of its area. A wall stops it where it is; it may also burst on its way.
// A burst off screen still deals its damage, without splash or sound.

#include "engine/core/timer.h"
#include "engine/core/value_json.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/animated_sprite.h"
#include "src/components/projectile/projectile.h"
#include "src/spells/proximity_mines/visibility_notifier_2d.h"

namespace game {

class BaseCaster;

class ProximityMine : public engine::Area2D, public Projectile {
 public:
  static constexpr const char* SCENE = "src/spells/proximity_mines/proximity_mine";
  // How near its point it comes to lie down.
  static constexpr float ARRIVAL = 10.0f;

  // Still and harmless until its caster sets its numbers.
  ProximityMine();

  engine::Color hit_effect_color;
  // Seconds until it bursts on its own; 0: only a contact sets it off.
  double duration = 0.0;
  double area = 0.0;
  engine::Vec2 target_position;
  engine::Vec2 velocity;
  engine::Handle<BaseCaster> caster;
  bool exploding = false;
  engine::Value modifiers;

  engine::AnimatedSprite* animated_sprite;
  engine::CollisionShape2D* collision_shape_2d;
  VisibilityNotifier2D* visibility_notifier_2d;
  engine::Timer* explosion_timer;

  bool is_lying() const { return lying_; }
  // Bursts unless it already has.
  void explode();

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _physics_process(double delta) override;

 private:
  void _on_area_entered(engine::Area2D* area);
  void _on_body_entered(engine::PhysicsBody2D* body);

  bool lying_ = false;
};

}  // namespace game
