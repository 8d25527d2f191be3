#pragma once
// The centipede boss: a head that drags a chain of segments, each exactly 14 pixels
// behind the one before. Every segment hurts on contact and can be hurt (its shapes
// sit under the boss's own hit box and hurt box), so the whole chain is one enemy with
// one health. A boss above level 1 grows a segment at every tick of its growth timer,
// without limit. A freeze stops head and chain at once.
//
// The segment sprites live in the entity container, not under the boss, so that each
// is drawn above the one behind it; the boss frees them when it dies.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/timer.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite_frames.h"
#include "src/enemies/target_base/enemy_fighter.h"

namespace game {

class HitBox;
struct HitRecord;

class CentipedeBoss : public EnemyFighter {
 public:
  static constexpr const char* SCENE = "src/enemies/bosses/centipede_boss/centipede_boss";
  static constexpr double GROWTH_SECONDS = 1.0;
  static constexpr float SEGMENT_RADIUS = 7.0f;

  // One segment: its sprite in the entity container and its three shapes, one under
  // the boss body, one under its hurt box, one under its hit box.
  struct BodyPart {
    engine::Handle<engine::AnimatedSprite> node;
    engine::CollisionShape2D* hurt_box;
    engine::CollisionShape2D* hit_box;
    engine::CollisionShape2D* collision;
    engine::Vec2 position;
  };

  CentipedeBoss();
  ~CentipedeBoss() override;

  // Segments at start; segments from this index on show the tail.
  int body_max_size = 10;
  // Head first, tail last.
  std::vector<BodyPart> body_parts;
  float body_margin = 14.0f;

  HitBox* hit_box;
  engine::CollisionShape2D* head_hit_shape;
  engine::Timer* increase_body_timer;

  // Always announced: enemy_died, a death burst at the head and every segment, gone.
  void die();
  // False while the stats hold "debuff_frozen".
  bool _can_move() const override;
  // One more segment behind the tail (the growth timer's work).
  void _on_increase_body_timer_timeout();

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _physics_process(double delta) override;

 private:
  void add_body_part(int index, engine::Vec2 at);
  void set_draw_order();
  void place_shapes(BodyPart& part);
  void _on_stats_hitted(const HitRecord& result);
  void _on_frozen_changed(bool frozen);
  void _on_melee_attack_disabled_changed(bool disabled);

  std::shared_ptr<const engine::SpriteFrames> part_frames_;
  std::shared_ptr<const engine::SpriteFrames> tail_frames_;
};

}  // namespace game
