/*
 * Builds an enemy's body from a preset and runs it from spawn to death. The constructor makes the
 * child nodes with the wall, hurt and hit shapes off; `_ready` connects the stats' signals, loads
 * the record and starts the spawn glow, whose end sets IDLE and lets the body be hit and attack.
 * From then on `_process` picks the animation from `state` and `direction`, while
 * `_physics_process` moves the body by `velocity`. Changed modifiers reach the walk's pace through
 * a flag that is read once the stats have finished applying them.
 */
#include "src/enemies/target_base/target_base.h"

#include <algorithm>
#include <cassert>

#include "engine/core/property_field.h"
#include "engine/core/random.h"
#include "engine/render/sprite_sheet.h"
#include "src/classes/data_record.h"
#include "src/components/hit_box/hit_box.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/components/soft_collision/soft_collision.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/effects/spawn/spawn_effect.h"
#include "src/enemies/behaviours/constants.h"
#include "src/enemies/behaviours/container/behaviour_container.h"
#include "src/enemies/target_base/enemy_body.h"
#include "src/enemies/target_base/health_bar.h"

namespace game {

namespace {

using enemy_body::layer_bit;

constexpr const char* TARGET_BASE_FROZEN = "debuff_frozen";
// Room round the sprite in the branch rectangle: the spawn glow, the ice of a freeze.
constexpr float BRANCH_MARGIN = 40.0f;

// Exposes a vector member of BehaviourHost as a property of the body. The setter returns false and
// leaves the member alone when the value is not an object. Both casts are unchecked, so the
// property belongs only in the table of TargetBase and its subclasses.
template <engine::Vec2 BehaviourHost::*member>
engine::Property vector_property(std::string_view name) {
  return {name,
          [](const engine::Object& o) { return engine::Value(static_cast<const TargetBase&>(o).*member); },
          [](engine::Object& o, const engine::Value& v) {
            if (!v.is_object()) return false;
            static_cast<TargetBase&>(o).*member = v.get<engine::Vec2>();
            return true;
          }};
}

}  // namespace

std::unique_ptr<TargetBase> TargetBase::make(const EnemyPreset& preset) {
  return std::make_unique<TargetBase>(preset);
}

TargetBase::TargetBase(const EnemyPreset& preset) : EnemyFighter(preset.id, preset.base_color, 1.0) {
  add_to_group("enemies");
  set_collision_layer(layer_bit("enemy"));
  // Walls only: enemies keep apart through their soft collision.
  set_collision_mask(1u);

  const std::shared_ptr<const engine::SpriteSheet> sheet = engine::SpriteSheet::load(preset.sheet);
  const float height = sheet->frame_size().y * preset.sprite_scale;
  // Half the side of the branch square. A 16 by 24 frame at scale 2 without hover gives 48 + 40 =
  // 88, so the square is 176 wide and reaches 88 to each side of the feet.
  const float reach = std::max(sheet->frame_size().x, sheet->frame_size().y) * preset.sprite_scale +
                      preset.hover + BRANCH_MARGIN;
  branch_rect_ = {-reach, -reach, 2.0f * reach, 2.0f * reach};
  // The hurt box reaches a pixel below the feet.
  const engine::Vec2 middle{0.0f, 1.0f - preset.hurt_half_extents.y};

  shadow = add_child(std::make_unique<engine::Sprite>("shadow"));
  engine::SpriteSheet::load(preset.large ? "assets/sprites/shadow_large.json"
                                         : "assets/sprites/shadow_small.json")
      ->apply(*shadow);

  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  sheet->apply(*animated_sprite);
  frames_ = sheet->frames();
  animated_sprite->frames = frames_;
  // Only the picture is raised by the hover; the shadow, the hurt box and the wall circle stay
  // with the feet.
  animated_sprite->position = {0.0f, -preset.hover};
  animated_sprite->scale = {preset.sprite_scale, preset.sprite_scale};

  stats = add_child(std::make_unique<Stats>());
  behaviour_container = add_child(std::make_unique<BehaviourContainer>());

  health_bar = add_child(std::make_unique<HealthBar>(preset.large ? 26.0f : 14.0f));
  // The sprite's origin is at its feet, so its top is `height` above them. A 16 pixel high frame
  // at scale 1 without hover puts the bar at y = -20, four pixels clear of the picture.
  health_bar->position = {0.0f, -preset.hover - height - 4.0f};
  health_bar->z_index = 10;

  hurt_box = add_child(std::make_unique<HurtBox>());
  hurt_box->set_collision_layer(layer_bit("enemy_hurt"));
  hurt_box->set_collision_mask(0);
  hurt_box->set_monitoring(false);
  hurt_box->sprite_path = "../animated_sprite";
  hurt_box->position = middle;
  hurt_shape_ = hurt_box->add_child(engine::CollisionShape2D::rectangle(preset.hurt_half_extents));
  // Off from the start: a spawning body takes no hits.
  hurt_shape_->set_disabled(true);

  // With a radius of 0 no hit box is made and the `hit_box` handle stays empty, so code that uses
  // the handle has to test it first.
  if (preset.hit_radius > 0.0f) {
    HitBox* contact = add_child(std::make_unique<HitBox>());
    contact->set_collision_layer(layer_bit("enemy_hit"));
    contact->set_collision_mask(layer_bit("player_hurt"));
    contact->position = middle;
    // Off while spawning; a melee behaviour switches it from then on.
    contact->add_child(engine::CollisionShape2D::circle(preset.hit_radius))->set_disabled(true);
    hit_box = contact;
  }

  collision_shape = add_child(engine::CollisionShape2D::circle(preset.body_radius));
  // Raised by half its radius, so the circle reaches a little below the feet: a radius of 4 spans
  // y from -6 to 2.
  collision_shape->position = {0.0f, -preset.body_radius * 0.5f};
  collision_shape->set_disabled(true);

  // About the body's width, so neighbours stand side by side rather than in one heap.
  soft_collision = add_child(std::make_unique<SoftCollision>(preset.hurt_half_extents.x + 2.0f));
  soft_collision->position = {0.0f, -preset.body_radius * 0.5f};

  SpawnEffect* glow = add_child(std::make_unique<SpawnEffect>());
  if (preset.large) glow->scale = {1.5f, 1.5f};
  glow->finished.connect(this, &TargetBase::_on_spawn_effect_finished);
  spawn_effect = glow;
}

TargetBase::~TargetBase() = default;

const engine::PropertyTable& TargetBase::class_properties() {
  static const engine::PropertyTable table{
      &EnemyFighter::class_properties(),
      {engine::field("sync_animation_with_move_speed", &TargetBase::sync_animation_with_move_speed),
       engine::field("has_idle_animation", &TargetBase::has_idle_animation),
       engine::field("animation_speed", &TargetBase::animation_speed),
       vector_property<&BehaviourHost::direction>("direction"),
       vector_property<&BehaviourHost::velocity>("velocity")}};
  return table;
}

// The answer is kept for as long as the stats' modifier revision stays the same, which is why the
// two cache fields are mutable in this const method.
bool TargetBase::_can_move() const {
  // Asked every frame, while the held modifiers seldom change.
  if (frozen_revision_ != stats->modifiers_revision()) {
    frozen_revision_ = stats->modifiers_revision();
    frozen_ = stats->get_modifier(TARGET_BASE_FROZEN) != nullptr;
  }
  return !frozen_;
}

// Switches the wall circle and the hurt box together. The contact hit box is left out, because
// whether it comes on after spawning depends on the behaviours.
void TargetBase::set_hurt_shapes_disabled(bool disabled) {
  collision_shape->set_disabled(disabled);
  hurt_shape_->set_disabled(disabled);
}

// ---- Start-up ----

void TargetBase::_ready() {
  stats->hitted_signal.connect(this, &TargetBase::_on_stats_hitted);
  stats->deaded.connect(this, &TargetBase::_on_stats_deaded);
  // The stats report a modifier part way through a recomputation; the walk speed is
  // taken once the recomputation is complete.
  stats->modifier_added.connect(this, [this](const Stats::Record&) { modifiers_changed_ = true; });
  stats->modifier_removed.connect(this, [this](const Stats::Record&) { modifiers_changed_ = true; });
  stats->modifiers_applied.connect(this, [this] {
    // A recomputation in which no modifier came or went leaves the pace as it is, and several
    // changes within one recomputation lead to a single sync.
    if (!modifiers_changed_) return;
    modifiers_changed_ = false;
    _sync_walk_animation();
  });

  // Has to stay ahead of the walk sync, which reads the base move speed from `data`, and of the
  // health bar, which takes its range from the stats.
  enemy_body::set_data(*this, id, data);

  has_idle_animation = frames_->has_animation("idle");
  // The cast drops the fraction, so an authored 12.8 becomes 12. Without a "walk" animation the
  // speed is 0 and the sync below returns before using it.
  if (sync_animation_with_move_speed) {
    const engine::SpriteFrames::Animation* walk = frames_->find("walk");
    animation_speed = walk ? int(walk->speed) : 0;
  }
  _sync_walk_animation();
  animated_sprite->play("walk");
  // A random first frame keeps bodies that spawn together from stepping in unison. Sheets with one
  // walk frame or none skip the draw.
  if (const int count = animated_sprite->get_frame_count(); count > 1)
    animated_sprite->set_frame(int(engine::rng().randi_range(0, count - 1)));

  health_bar->min_value = 0.0;
  health_bar->max_value = stats->get_max_health();
  health_bar->value = stats->current_health;

  SpawnEffect* glow = spawn_effect.get();
  assert(glow && "the spawn glow frees itself only once it has played");
  glow->modulate = base_color;
  glow->show();
  // From here to the end the body is put in its spawning condition; `_on_spawn_effect_finished`
  // undoes each of these steps, so a step added here needs its counterpart there.
  animated_sprite->hide();
  shadow->hide();
  set_hurt_shapes_disabled(true);
  behaviour_container->disable_group(BehaviourConstants::GROUP_ATTACK);
  state = STATES::SPAWNING;
}

void TargetBase::_on_spawn_effect_finished() {
  // A body killed while its glow still plays stays dead; without this check the glow's end would
  // set it back to IDLE and switch its shapes on.
  if (state == STATES::DEAD) return;
  state = STATES::IDLE;
  animated_sprite->show();
  shadow->show();
  set_hurt_shapes_disabled(false);
  behaviour_container->enable_group(BehaviourConstants::GROUP_ATTACK);
  // Without a melee behaviour the hit box hurts on every contact.
  // The thief has freed its hit box.
  if (HitBox* contact = hit_box.get(); contact && !behaviour_container->has("melee_attack")) {
    auto* shape = contact->get_node_as<engine::CollisionShape2D>("collision_shape_2d");
    assert(shape && "the hit box is made with its shape");
    shape->set_disabled(false);
  }
}

// Scales the authored pace by current over base move speed. With a base of 40, a current speed of
// 60 and 8 authored frames per second, the factor 1.5 gives 12 frames and a scale of 12 / 8 = 1.5.
// At speed 160 the factor 4 would give 32, but the cap holds it at 8 * 2.5 = 20, a scale of 2.5.
void TargetBase::_sync_walk_animation() {
  if (!sync_animation_with_move_speed) return;
  const engine::SpriteFrames::Animation* walk = frames_->find("walk");
  // Guards the division by `walk->speed` below; returning here leaves `walk_speed_scale_` at its
  // last value.
  if (!walk || walk->speed <= 0.0) return;
  const double base = engine::value_number(
      data.value("stats", engine::Value::object()).value("move_speed", engine::Value(0)));
  // A kind that never moves by its record animates at its authored speed.
  const double factor = base > 0.0 ? get_move_speed() / base : 1.0;
  const double speed = std::min(animation_speed * MAX_WALK_ANIMATION_FACTOR, factor * animation_speed);
  // A walk slowed to nothing rests on its first frame instead of halting in mid-stride.
  if (speed <= 0.0 && animated_sprite->get_animation() == "walk") animated_sprite->set_frame(0);
  // A negative speed counts as 0, so the walk is never given a negative scale.
  walk_speed_scale_ = std::max(speed, 0.0) / walk->speed;
  apply_animation_speed_scale();
}

void TargetBase::apply_animation_speed_scale() {
  // The sprite has one speed scale for all its animations, so this must run again after each
  // change of animation; otherwise idle would play at the walk's pace.
  animated_sprite->speed_scale = animated_sprite->get_animation() == "walk" ? walk_speed_scale_ : 1.0;
}

// ---- Every frame and tick ----

void TargetBase::_process(double /*delta*/) {
  if (state == STATES::DEAD || state == STATES::SPAWNING) return;
  // A standing body without an idle animation keeps the one it already has.
  if (state == STATES::WALK) {
    animated_sprite->play("walk");
  } else if (has_idle_animation) {
    animated_sprite->play("idle");
  }
  apply_animation_speed_scale();
  // Comes after the `play` calls above, so that a frozen body ends the frame stopped whatever its
  // state asked for. It also keeps its facing while frozen.
  if (!_can_move()) {
    animated_sprite->stop();
  } else if (direction != engine::Vec2{}) {
    // A zero direction never gets here and keeps the last facing; a purely vertical one turns the
    // sprite to its unflipped side.
    animated_sprite->flip_h = direction.x < 0.0f;
  }
}

void TargetBase::_physics_process(double /*delta*/) {
  if (state == STATES::DEAD || state == STATES::SPAWNING) return;
  // The velocity returned by the slide is stored, so the next tick starts from it unless something
  // writes a new one.
  velocity = move_and_slide(velocity);
  // The push is a second move whose result is dropped, so it never builds up in `velocity`.
  if (const engine::Vec2 push = soft_collision->get_push_vector(); push != engine::Vec2{})
    move_and_slide(push * SOFT_PUSH_SPEED);
}

// ---- Hits and death ----

void TargetBase::_on_stats_hitted(const HitRecord& result) {
  enemy_body::show_hit(*health_bar, *stats, result);
}

void TargetBase::_on_stats_deaded() {
  if (state != STATES::DEAD) die();
}

void TargetBase::die(bool emit) {
  // A false result ends the call here, before a second burst could be added for the same body.
  if (!enemy_body::start_dying(*this, emit)) return;
  // The sprite's position holds the hover offset, so a flying kind bursts where its picture is:
  // with a hover of 12, that is 12 pixels above the feet.
  global().add_dead_effect(get_global_position() + animated_sprite->position, base_color);
  queue_free();
}

}  // namespace game
