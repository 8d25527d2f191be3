#pragma once
// The shield's bubble around the mage: a combatant of its own, with stats whose health
// is the spell's `damage_block` and a round hurt box of diameter `area` on the player's
// hurt layer, so enemy blows and shots land on it. It grows in when made, cannot be hit
// while the mage dashes, pushes back attackers that can be pushed, counts what it takes
// as the shield's damage, and shrinks away and frees itself when its health is spent.

#include "engine/core/node2d.h"
#include "engine/core/signal.h"
#include "engine/core/tween.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/animated_sprite.h"
#include "src/components/stats/hit_record.h"

namespace game {

class BaseCaster;
class HurtBox;
class Player;
class Stats;

class Barrier : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "src/spells/shield/barrier";
  // The radius at which the sprite has scale `shape_initial_factor`, and the scale
  // gained per such radius.
  static constexpr double shape_initial_area = 18.0;
  static constexpr double shape_initial_factor = 0.3;

  Barrier();

  // Set by the caster before the barrier enters the scene.
  double area = 36.0;
  double damage_knockback = 0.0;
  double health = 1.0;
  engine::Handle<BaseCaster> caster;

  Stats* stats;
  HurtBox* hurt_box;
  engine::CollisionShape2D* collision_shape;
  engine::Tween* show_tween;
  engine::Tween* hide_tween;
  // Scaled with the radius; the bubble picture inside it.
  engine::Node2D* sprite;
  engine::AnimatedSprite* bubble;

  // The sprite's full scale for `area`.
  double sprite_scale() const;

  // Once: the shrink has played and the barrier frees itself.
  engine::Signal<> deaded;

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  void _on_stats_hitted(const HitRecord& result);
  void _on_stats_deaded();
  // Switched at the end of the frame; only when the wanted state changes.
  void set_hittable(bool hittable);

  engine::Handle<Player> player_;
  bool hittable_ = true;
  bool broken_ = false;
};

}  // namespace game
