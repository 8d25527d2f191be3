/*
 * Keeps a damageable bubble around its parent, the player. The caster fills in the public fields,
 * and _ready copies them into the stats and the collision circle and starts the growth. From then
 * on the stats' signals drive it: a hit pushes the attacker and is logged, and death starts the
 * shrink that ends in `deaded` and the node's removal. `broken_` marks that last phase and keeps
 * the other paths from reviving the bubble.
 */
#include "src/spells/shield/barrier.h"

#include "engine/core/scene_registry.h"
#include "engine/render/sprite_sheet.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/pushable.h"
#include "src/core/services.h"
#include "src/player/base_caster.h"
#include "src/player/player.h"

namespace game {
namespace {

const engine::SceneRegistration kBarrierScene{Barrier::SCENE, [] { return std::make_unique<Barrier>(); }};

constexpr const char* BARRIER_SHEET = "assets/sprites/spells/barrier.json";
// The bubble picture is 46 pixels across: at the sprite's scale for a radius of
// `shape_initial_area` it is drawn exactly that radius's circle.
constexpr float BUBBLE_SCALE =
    float(2.0 * Barrier::shape_initial_area / (Barrier::shape_initial_factor * 46.0));
// Round the mage's body rather than its feet.
constexpr engine::Vec2 BARRIER_BODY_CENTRE{0.0f, -9.0f};
constexpr double GROW_TIME = 0.8;
constexpr double SHRINK_TIME = 0.8;

}  // namespace

Barrier::Barrier() : engine::Node2D("barrier") {
  position = BARRIER_BODY_CENTRE;
  stats = add_child(std::make_unique<Stats>());
  hurt_box = add_child(std::make_unique<HurtBox>());
  hurt_box->set_collision_layer(1u << global().get_layer("player_hurt"));
  hurt_box->set_collision_mask(0);
  hurt_box->set_monitoring(false);
  // Leads from the hurt box up to the barrier and down again, so it depends on the node names
  // "sprite" and "bubble" given below.
  hurt_box->sprite_path = "../sprite/bubble";
  collision_shape = hurt_box->add_child(engine::CollisionShape2D::circle(float(area * 0.5)));
  show_tween = add_child(std::make_unique<engine::Tween>("show_tween"));
  hide_tween = add_child(std::make_unique<engine::Tween>("hide_tween"));
  sprite = add_child(std::make_unique<engine::Node2D>("sprite"));
  bubble = sprite->add_child(std::make_unique<engine::AnimatedSprite>("bubble"));
  engine::SpriteSheet::load(BARRIER_SHEET)->apply(*bubble);
  bubble->scale = {BUBBLE_SCALE, BUBBLE_SCALE};
}

// Comes to radius / 18 * 0.3: an area of 36 has radius 18 and scale 0.3, an area of 54 has radius
// 27 and scale 0.45.
double Barrier::sprite_scale() const {
  const double radius = area * 0.5;
  return (radius / shape_initial_area - 1.0) * shape_initial_factor + shape_initial_factor;
}

void Barrier::_ready() {
  // Under a parent that isn't a player the handle stays empty, and dashing then never switches the
  // hurt box off.
  player_ = dynamic_cast<Player*>(get_parent());
  stats->set_raw_value("max_health", health);
  stats->set_current_health(health);
  stats->hitted_signal.connect(this, &Barrier::_on_stats_hitted);
  stats->deaded.connect(this, &Barrier::_on_stats_deaded);
  // The constructor sized the circle for the default area; the caster has changed it since.
  collision_shape->set_circle(float(area * 0.5));
  const float full = float(sprite_scale());
  bubble->play("default");
  // Only the picture grows, from 60% to full; the hurt box has its whole size from the start.
  show_tween
      ->tween_value<engine::Vec2>([this](engine::Vec2 s) { sprite->scale = s; }, {full * 0.6f, full * 0.6f},
                                  {full, full}, GROW_TIME)
      .set_trans(engine::Trans::ELASTIC)
      .set_ease(engine::Ease::OUT);
  show_tween->play();
}

void Barrier::_process(double) {
  // Without this the next frame would make a breaking barrier hittable again.
  if (broken_) return;
  const Player* player = player_.get();
  set_hittable(!(player && player->dashing));
}

void Barrier::set_hittable(bool hittable) {
  if (hittable == hittable_) return;
  hittable_ = hittable;
  collision_shape->set_disabled(!hittable);
}

void Barrier::_on_stats_hitted(const HitRecord& result) {
  engine::Object* attacker = result.owner.get();
  if (auto* pushed = dynamic_cast<Pushable*>(attacker)) {
    const auto* placed = dynamic_cast<const engine::Node2D*>(attacker);
    // An attacker that has no place in the world is pushed as if it stood where the hit landed.
    const engine::Vec2 from = placed ? placed->get_global_position() : result.position;
    pushed->push((from - get_global_position()).normalized(), damage_knockback);
  }
  if (const BaseCaster* owner = caster.get()) global().log_spell_damage(owner->id, result.damage);
}

void Barrier::_on_stats_deaded() {
  // Hits landing in the same step as the breaking one report death again.
  if (broken_) return;
  broken_ = true;
  set_hittable(false);
  // Both tweens write the sprite's scale, so the growth has to stop first. Shrinking from the
  // current scale avoids a jump when the barrier breaks while still growing.
  show_tween->stop();
  const engine::Vec2 from = sprite->scale;
  hide_tween
      ->tween_value<engine::Vec2>([this](engine::Vec2 s) { sprite->scale = s; }, from, from * 0.7f,
                                  SHRINK_TIME)
      .set_trans(engine::Trans::ELASTIC)
      .set_ease(engine::Ease::IN);
  // The signal goes out after the shrink, so the caster counts the shield as alive until the
  // bubble has gone.
  hide_tween->tween_callback([this] {
    deaded.emit();
    queue_free();
  });
  hide_tween->play();
}

}  // namespace game
