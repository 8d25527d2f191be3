#pragma once
// The cold bolt: falls from the top of the view onto one enemy, homing on it while it
// lives and on its last known position after. It has no collision of its own: within
// 10 pixels of that position it hits the enemy's hurt box (carrying the spell's
// debuffs) and vanishes, or just vanishes when the enemy is gone.

#include "engine/core/node2d.h"
#include "engine/core/value_json.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/cpu_particles_2d.h"
#include "src/components/projectile/projectile.h"

namespace game {

class BaseCaster;

class ColdBolt : public engine::Node2D, public Projectile {
 public:
  static constexpr const char* SCENE = "src/spells/cold_bolt/cold_bolt";
  // How near the bolt must come to strike.
  static constexpr float ARRIVAL = 10.0f;

  // Speed 350, damage 10, knockback 50 until its caster sets them.
  ColdBolt();

  engine::Handle<engine::Node2D> target;
  engine::Vec2 target_position;
  engine::Value modifiers;
  engine::Vec2 velocity;
  engine::Handle<BaseCaster> caster;

  engine::AnimatedSprite* animated_sprite;
  engine::CPUParticles2D* trail_particles;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _physics_process(double delta) override;

 private:
  void strike();
};

}  // namespace game
