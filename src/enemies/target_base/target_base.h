#pragma once
// The body of every ordinary enemy (the basic kinds, the mini-bosses, the thief and the
// members of enemy groups). Its numbers come from its content record, its conduct from
// the behaviours in its container, which write its state, direction and velocity; the
// body itself only spawns, animates, moves, shows its health and dies.
//
// While spawning it is invisible, has no collision, takes no hits, cannot attack and is
// not moved; the spawn effect's end makes it IDLE. DEAD is final: a body dies once, so
// `enemy_died` goes out at most once per body, also when two lethal hits land in one
// physics step.

#include <memory>
#include <string>

#include "engine/core/timer.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frames.h"
#include "src/components/stats/hit_record.h"
#include "src/enemies/target_base/enemy_fighter.h"
#include "src/enemies/target_base/enemy_preset.h"

namespace game {

class HitBox;
class SoftCollision;
class SpawnEffect;

class TargetBase : public EnemyFighter {
 public:
  // A speed-synchronised walk animates at most this many times its authored speed.
  static constexpr double MAX_WALK_ANIMATION_FACTOR = 2.5;
  // Pixels per second of the push that keeps neighbours apart: it must beat a chase
  // toward the same point (the fading push moves about a sixth of this per contact).
  static constexpr float SOFT_PUSH_SPEED = 90.0f;

  static std::unique_ptr<TargetBase> make(const EnemyPreset& preset);
  explicit TargetBase(const EnemyPreset& preset);
  ~TargetBase() override;

  bool sync_animation_with_move_speed = true;
  bool has_idle_animation = true;
  // The authored speed of "walk" in frames per second, fraction cut off.
  int animation_speed = 0;

  // Children beside the shared ones, made with the body and living as long as it (but
  // the spawn effect, which frees itself, and the thief's hit box).
  engine::Sprite* shadow;
  engine::CollisionShape2D* collision_shape;
  SoftCollision* soft_collision;
  engine::Handle<SpawnEffect> spawn_effect;
  engine::Handle<HitBox> hit_box;

  // Ends the body: with `emit`, Global's enemy_died first (experience, kill, drop); then
  // the death burst, DEAD, and freed at the end of the frame. Later calls do nothing.
  virtual void die(bool emit = true);
  // False while the stats hold "debuff_frozen".
  bool _can_move() const override;
  // A square round the feet, wide enough for the sprite, its glow and shadow, the health
  // bar and what spells hang on the body: a crowd off screen costs the draw walk nothing.
  std::optional<engine::Rect2> get_branch_rect() override { return branch_rect_; }

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _process(double delta) override;
  void _physics_process(double delta) override;

  // The walk's pace follows the move speed against the record's base move speed.
  void _sync_walk_animation();
  // The walk's pace while it plays, the authored pace for the other animations.
  void apply_animation_speed_scale();

 private:
  void _on_spawn_effect_finished();
  void _on_stats_hitted(const HitRecord& result);
  void _on_stats_deaded();
  void set_hurt_shapes_disabled(bool disabled);

  // The kind's animations, shared by all its bodies: a body's own walk pace is its
  // sprite's speed scale while "walk" plays.
  std::shared_ptr<const engine::SpriteFrames> frames_;
  // The hurt box's shape, made with it.
  engine::CollisionShape2D* hurt_shape_;
  engine::Rect2 branch_rect_;
  double walk_speed_scale_ = 1.0;
  // A modifier came or went since the stats last finished a recomputation.
  bool modifiers_changed_ = false;
  // Whether the stats held "debuff_frozen" at the held list's revision checked last.
  mutable uint32_t frozen_revision_ = UINT32_MAX;
  mutable bool frozen_ = false;
};

}  // namespace game
