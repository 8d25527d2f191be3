/*
 * Draws one jagged arc, lets it stand for the timer's delay, then strikes. `source`, `target` and
 * `caster` must be set before the node enters the tree, because `_ready` takes the margins and the
 * first path from them. When the timer fires, the path is laid again, the caster is told so that
 * it can send the next arc, and the target's hurt box takes the hit. The glow is not a child of
 * the arc, so both endings, the strike and the loss of the caster, go through `free_with_glow`.
 */
#include "src/spells/arc_lightning/arc_lightning.h"

#include <algorithm>
#include <numbers>

#include "engine/core/property_field.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collision_shape_2d.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/spells/arc_lightning/arc_lightning_caster.h"

namespace game {
namespace {

const engine::SceneRegistration kArcLightningScene{ArcLightning::SCENE,
                                                   [] { return std::make_unique<ArcLightning>(); }};

constexpr int MAX_STEPS = 20;
constexpr double DEFAULT_MARGIN = 10.0;

// The radius of a body's round collision shape, so the arc starts and ends at its rim.
double margin_of(const engine::Node2D* body) {
  const auto* shape = body ? body->get_node_as<engine::CollisionShape2D>("collision_shape_2d") : nullptr;
  // A missing body, a missing shape and a shape that is not a circle all fall back to 10 pixels.
  return shape && shape->get_kind() == engine::CollisionShape2D::Kind::CIRCLE ? shape->get_radius()
                                                                              : DEFAULT_MARGIN;
}

}  // namespace

ArcLightning::ArcLightning()
    : engine::Node2D("arc_lightning"), glow_color(engine::Color::rgba8(150, 190, 255)) {
  outer_line_2d = add_child(std::make_unique<engine::Line2D>("outer_line_2d"));
  outer_line_2d->width = 3.0f;
  outer_line_2d->default_color = engine::Color::rgba8(110, 150, 255, 170);
  inner_line_2d = add_child(std::make_unique<engine::Line2D>("inner_line_2d"));
  inner_line_2d->width = 1.0f;
  inner_line_2d->default_color = engine::Color::rgba8(240, 248, 255);
  tween = add_child(std::make_unique<engine::Tween>("tween"));
  sfx = add_child(std::make_unique<SpellSound>("assets/sounds/spells/arc_lightning.wav"));
  update_timer = add_child(std::make_unique<engine::Timer>("update_timer", STRIKE_DELAY, false, true));
  update_timer->timeout.connect(this, &ArcLightning::_on_update_timer_timeout);
  // Drawn over the bodies it joins.
  z_index = 5;
}

const engine::PropertyTable& ArcLightning::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node2D::class_properties(),
      {engine::field("glow_color", &ArcLightning::glow_color), engine::field("damage", &ArcLightning::damage),
       engine::field("damage_knockback", &ArcLightning::damage_knockback),
       engine::field("target_position", &ArcLightning::target_position),
       engine::field("modifiers", &ArcLightning::modifiers),
       engine::field("angle_var", &ArcLightning::angle_var),
       engine::field("source_margin", &ArcLightning::source_margin),
       engine::field("target_margin", &ArcLightning::target_margin)}};
  return table;
}

void ArcLightning::_ready() {
  // These replace margins set earlier, including any set through the property table.
  source_margin = margin_of(source.get());
  target_margin = margin_of(target.get());

  auto glow = std::make_unique<Glow>();
  glow->modulate = glow_color;
  glow->scale = {0.0f, 0.0f};
  if (const engine::Node2D* aim = target.get()) glow->position = aim->get_global_position();
  // The glow hangs on the game node, apart from the arc's own transform; without a game it becomes
  // the arc's sibling.
  engine::Node* scene = global().game.get();
  if (!scene) scene = get_parent();
  glow_node = scene->add_child(std::move(glow));

  sfx->play_pitched(0.8, 1.0);
  redraw();

  tween->tween_value<float>([this](float a) { set_lines_alpha(a); }, 1.0f, 0.2f, 0.2)
      .set_delay(0.1)
      .set_trans(engine::Trans::ELASTIC)
      .set_ease(engine::Ease::IN_OUT);
  tween->parallel()
      .tween_value<float>(
          [this](float s) {
            if (Glow* glow = glow_node.get()) glow->scale = {s, s};
          },
          0.5f, 0.9f, 0.3)
      .set_trans(engine::Trans::ELASTIC)
      .set_ease(engine::Ease::IN_OUT);
  tween->play();
}

void ArcLightning::set_lines_alpha(float alpha) {
  inner_line_2d->modulate.a = alpha;
  outer_line_2d->modulate.a = alpha;
}

void ArcLightning::redraw() {
  if (!caster.get()) {
    free_with_glow();
    return;
  }
  // The position comes first, because the offset to the target is measured from it. A lost target
  // leaves the last offset in place, so the path still leads to where it stood.
  if (const engine::Node2D* from = source.get()) position = from->get_global_position();
  if (const engine::Node2D* aim = target.get()) {
    if (Glow* glow = glow_node.get()) glow->set_global_position(aim->get_global_position());
    target_position = aim->get_global_position() - get_global_position();
  }
  inner_line_2d->points = _get_points();
  outer_line_2d->points = inner_line_2d->points;
}

// Walks the straight line to the target and sets each point off it by turning the step, while
// `start` moves on by the unturned step, so the turns never add up. With a target 100 pixels away
// and margins of 10, the path runs from 10 to 90: steps measure 90 / 30 = 3 to 90 / 15 = 6 pixels,
// each turned by up to 50 degrees either way at the default `angle_var`.
std::vector<engine::Vec2> ArcLightning::_get_points() const {
  const engine::Vec2 direction = target_position.normalized();
  const engine::Vec2 end = target_position - direction * float(target_margin);
  const double length = end.length();
  engine::Vec2 start = direction * float(source_margin);
  std::vector<engine::Vec2> points{start};
  const double shortest = std::max(length / 30.0, 1.0);
  const double longest = std::min(length / 15.0, 10.0);
  const double turn = angle_var * std::numbers::pi / 180.0;
  double walked = 0.0;
  // If 20 short steps fall short, the end point added after the loop closes the gap. A length of
  // 10 or less gives just the start and the end.
  for (int i = 0; i < MAX_STEPS && walked < length && length > 10.0; ++i) {
    // Beyond a length of 300 the lower bound passes the cap of 10, so the upper one is raised to
    // match: 450 gives 15 for both.
    const engine::Vec2 step = start.direction_to(target_position) *
                              float(engine::rng().randf_range(shortest, std::max(shortest, longest)));
    points.push_back(start + step.rotated(float(engine::rng().randf_range(-turn, turn))));
    start += step;
    walked = start.length();
  }
  points.push_back(end);
  return points;
}

void ArcLightning::_on_update_timer_timeout() {
  redraw();
  // The redraw frees the arc when its caster is gone, and such an arc must not strike.
  if (is_queued_for_deletion()) return;
  // The chain moves on before the hit, so the next arc is aimed from where the target stands
  // before this push. A lost target is passed on too, which ends the chain.
  if (ArcLightningCaster* owner = caster.get()) owner->bounce(target);
  free_with_glow();
  engine::Node2D* aim = target.get();
  auto* hurt_box = aim ? aim->get_node_as<HurtBox>("hurt_box") : nullptr;
  if (!hurt_box) return;
  // The arc stands at its source, so the push goes away from where it came.
  HitRecord hit = magic_hit(damage, damage_knockback, get_global_position(), caster.as<engine::Object>());
  hurt_box->hitted(hit);
}

void ArcLightning::free_with_glow() {
  // Deletion is only queued, so the timer is stopped to keep a second strike from coming first.
  update_timer->stop();
  if (Glow* glow = glow_node.get()) glow->queue_free();
  queue_free();
}

}  // namespace game
