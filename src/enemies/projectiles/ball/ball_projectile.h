#pragma once
// The ball that ranged enemies fire: flies straight on every physics tick, hits the
// first hurt box it meets (the player's) with a MAGIC hit and goes; a wall ends it too.
// It has no lifetime limit of its own.

#include <memory>

#include "engine/physics/area_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/cpu_particles_2d.h"
#include "src/components/projectile/projectile.h"

namespace game {

class BallProjectile : public engine::Area2D, public Projectile {
 public:
  static constexpr const char* SCENE = "src/enemies/projectiles/ball/ball_projectile";
  // The scene: sprite, trail, shape, and the layers that meet the player's hurt box and walls.
  static std::unique_ptr<BallProjectile> make();

  // Speed 350, damage 10, knockback 80 until the behaviour that fires it sets them.
  BallProjectile();

  engine::Vec2 velocity;
  // The ranged-attack behaviour that fired it; the hit's owner.
  engine::Handle<engine::Object> caster;

  engine::CPUParticles2D* trail_particles;
  engine::AnimatedSprite* animated_sprite;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _physics_process(double delta) override;

 private:
  void _on_area_entered(engine::Area2D* area);
};

}  // namespace game
