#pragma once
// A one-shot circular area that hits every hurt box inside it once with its own MAGIC
// hit record and vanishes. Made by add_explosion_area from the node that sets it off; its collision mask must
// take in enemy hurt boxes only, since it checks nothing about its victims. It lives two physics ticks at
// most: the time the physics step needs to report its first overlaps.

#include <optional>

#include "engine/core/value_json.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"

namespace game {

// What an explosion area copies from the node that sets it off.
struct ExplosionSource {
  engine::Vec2 global_position{};
  double area = 10.0;
  double damage = 0.0;
  engine::Handle<engine::Object> caster{};
  std::optional<double> damage_knockback{};
  engine::Value modifiers{};  // a list, or null
  std::optional<engine::Vec2> direction{};
};

class ExplosionArea : public engine::Area2D {
 public:
  ExplosionArea();

  // Diameter of the circle.
  double area = 10.0;
  double damage = 0.0;
  double damage_knockback = 0.0;
  // The spell caster that owns the damage.
  engine::Handle<engine::Object> caster;
  engine::Value modifiers;  // a list, or null
  std::optional<engine::Vec2> direction;
  // Physics ticks left before it frees itself.
  int frames_free = 1;

 protected:
  void _ready() override;
  void _physics_process(double delta) override;

 private:
  void _on_area_entered(engine::Area2D* area);

  engine::CollisionShape2D* shape_;
  bool spent_ = false;
  // Its global position, from its first hit on.
  engine::Vec2 origin_;
};

// An explosion at the source's position with its area, damage and caster (and its
// knockback, modifiers and direction when it has them); joins the hub's entities at the
// end of the frame.
engine::Handle<ExplosionArea> add_explosion_area(const ExplosionSource& source);

}  // namespace game
