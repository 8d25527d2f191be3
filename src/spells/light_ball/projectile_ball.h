#pragma once
// What the player's flying balls share (light, fire and ice): an overlap area that
// flies straight at `velocity`, hits the enemy hurt boxes it enters, directly when its
// area is the initial one and with an explosion of its area otherwise, and vanishes on
// touching a wall. What happens after a contact (bounce, fly on, vanish) is the kind's.

#include <string>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/cpu_particles_2d.h"
#include "src/components/projectile/projectile.h"
#include "src/components/stats/hit_record.h"

namespace game {

class BaseCaster;
class HurtBox;
struct ExplosionSource;

class ProjectileBall : public engine::Area2D, public Projectile {
 public:
  // The area at which a ball hits only what it touches.
  static constexpr double AREA_INITIAL = 10.0;

  // `sheet`: the ball's sprite sheet; `trail`: the colours of its trail particles. Speed
  // 350, damage 10, knockback 50 until it is launched.
  ProjectileBall(std::string name, const char* sheet, engine::Gradient trail);

  double area = AREA_INITIAL;
  engine::Vec2 velocity;
  engine::Handle<BaseCaster> caster;

  engine::AnimatedSprite* animated_sprite;
  engine::CPUParticles2D* trail_particles;
  engine::CollisionShape2D* collision_shape;

  // Sets off from one pixel ahead of `from` along the unit `direction`: the caster, the
  // turn, the record's speed, its area plus `spell_area`, the caster's damage.
  void launch(BaseCaster& owner, engine::Vec2 from, engine::Vec2 direction, double spell_area);

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _physics_process(double delta) override;

  // The direct hit's record; kinds may add to it.
  virtual HitRecord hit_record() const;
  // The explosion's description; kinds may add to it.
  virtual ExplosionSource explosion() const;
  // Sets off the explosion; kinds may show more.
  virtual void _explode();
  // After each contact with a hurt box, whichever way it hit.
  virtual void _after_contact() = 0;

 private:
  void _on_area_entered(engine::Area2D* area);
  void _on_body_entered(engine::PhysicsBody2D* body);
};

}  // namespace game
