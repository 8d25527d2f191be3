/*
 * Builds the boss around its head and keeps the chain in `body_parts`, whose order from head to
 * tail drives movement, drawing and growth. The physics step moves the head, then lets each
 * segment follow the one in front, and copies the results to sprites and shapes. Signals from the
 * stats, the growth timer and the melee behaviour feed the remaining methods. Each stored position
 * is the source of truth for its segment; sprite and shapes are only placed from it.
 */
#include "src/enemies/bosses/centipede_boss/centipede_boss.h"

#include <cassert>

#include "engine/core/log.h"
#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "engine/render/sprite_sheet.h"
#include "src/classes/data_record.h"
#include "src/components/hit_box/hit_box.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/components/stats/hit_record.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/enemies/behaviours/container/behaviour_container.h"
#include "src/enemies/target_base/enemy_body.h"
#include "src/enemies/target_base/health_bar.h"

namespace game {

namespace {

const engine::SceneRegistration kCentipedeBossScene{CentipedeBoss::SCENE,
                                                    [] { return std::make_unique<CentipedeBoss>(); }};

constexpr const char* HEAD_SHEET = "assets/sprites/enemies/centipede_head.json";
constexpr const char* PART_SHEET = "assets/sprites/enemies/centipede_segment.json";
constexpr const char* TAIL_SHEET = "assets/sprites/enemies/centipede_tail.json";
// Compared with the id of modifier records, and looked up in the stats by `_can_move`.
constexpr const char* FROZEN = "debuff_frozen";
constexpr float HEAD_RADIUS = 9.0f;

using enemy_body::layer_bit;

}  // namespace

// Only the head is built here. The segments wait for `_ready`, so values given to `body_max_size`
// and `body_margin` after construction still count.
CentipedeBoss::CentipedeBoss() : EnemyFighter("centipede_boss", engine::Color{}, 5000.0) {
  state = STATES::WALK;
  add_to_group("enemies");
  set_collision_layer(layer_bit("enemy"));
  // It goes straight where its behaviours send it, over walls too.
  set_collision_mask(0);

  stats = add_child(std::make_unique<Stats>());
  behaviour_container = add_child(std::make_unique<BehaviourContainer>());

  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load(HEAD_SHEET)->apply(*animated_sprite);
  part_frames_ = engine::SpriteSheet::load(PART_SHEET)->frames();
  tail_frames_ = engine::SpriteSheet::load(TAIL_SHEET)->frames();

  hurt_box = add_child(std::make_unique<HurtBox>());
  // The hurt box is only there to be found: it has a layer, but an empty mask and no monitoring of
  // its own. The hit box below is the side that looks, for player hurt boxes.
  hurt_box->set_collision_layer(layer_bit("enemy_hurt"));
  hurt_box->set_collision_mask(0);
  hurt_box->set_monitoring(false);
  hurt_box->sprite_path = "../animated_sprite";
  hurt_box->add_child(engine::CollisionShape2D::circle(HEAD_RADIUS));

  hit_box = add_child(std::make_unique<HitBox>());
  hit_box->set_collision_layer(layer_bit("enemy_hit"));
  hit_box->set_collision_mask(layer_bit("player_hurt"));
  head_hit_shape = hit_box->add_child(engine::CollisionShape2D::circle(HEAD_RADIUS));

  add_child(engine::CollisionShape2D::circle(HEAD_RADIUS));

  health_bar = add_child(std::make_unique<HealthBar>(30.0f));
  health_bar->position = {0.0f, -22.0f};
  health_bar->z_index = 10;

  increase_body_timer = add_child(std::make_unique<engine::Timer>("increase_body_timer", GROWTH_SECONDS));
  increase_body_timer->timeout.connect(this, &CentipedeBoss::_on_increase_body_timer_timeout);
}

CentipedeBoss::~CentipedeBoss() = default;

const engine::PropertyTable& CentipedeBoss::class_properties() {
  static const engine::PropertyTable table{&EnemyFighter::class_properties(),
                                           {engine::field("body_max_size", &CentipedeBoss::body_max_size),
                                            engine::field("body_margin", &CentipedeBoss::body_margin)}};
  return table;
}

bool CentipedeBoss::_can_move() const {
  return stats->get_modifier(FROZEN) == nullptr;
}

void CentipedeBoss::_ready() {
  // All segments start stacked on the head and unfold as it moves. On a straight path the first
  // one stirs after 14 pixels, and the last of ten after 140.
  for (int k = 0; k < body_max_size; ++k) add_body_part(k, get_global_position());
  set_draw_order();

  enemy_body::set_data(*this, id, data);
  if (level > 1) increase_body_timer->start();

  health_bar->max_value = stats->get_max_health();
  health_bar->value = stats->current_health;

  stats->hitted_signal.connect(this, &CentipedeBoss::_on_stats_hitted);
  stats->deaded.connect(this, [this] { die(); });
  stats->modifier_added.connect(this, [this](const Stats::Record& record) {
    assert(record && "the stats hand over the added modifier's record");
    if (record->id() == FROZEN) _on_frozen_changed(true);
  });
  stats->modifier_removed.connect(this, [this](const Stats::Record& record) {
    assert(record && "the stats hand over the removed modifier's record");
    if (record->id() == FROZEN) _on_frozen_changed(false);
  });
  // The behaviour must be in the container by now. If it is missing the boss still runs, but its
  // contact shapes no longer follow the behaviour's disabling.
  if (Behaviour* melee = behaviour_container->get("melee_attack")) {
    melee->disabled_changed.connect(this, &CentipedeBoss::_on_melee_attack_disabled_changed);
  } else {
    engine::log_error("Centipede without melee_attack: " + id);
  }
  animated_sprite->play("walk");
}

void CentipedeBoss::add_body_part(int index, engine::Vec2 at) {
  auto sprite = std::make_unique<engine::AnimatedSprite>("centipede_part");
  // With a maximum of 10, indices 0 to 8 get the body frames and 9 the tail; a segment grown later
  // has index 10 or more and also becomes the tail.
  sprite->frames = index + 1 < body_max_size ? part_frames_ : tail_frames_;
  sprite->scale = animated_sprite->scale;
  sprite->centered = animated_sprite->centered;
  sprite->play("walk");
  sprite->set_global_position(at);

  // The part takes its reference to the sprite before ownership moves to the entity container at
  // the end.
  BodyPart part{sprite.get(), hurt_box->add_child(engine::CollisionShape2D::circle(SEGMENT_RADIUS)),
                hit_box->add_child(engine::CollisionShape2D::circle(SEGMENT_RADIUS)),
                add_child(engine::CollisionShape2D::circle(SEGMENT_RADIUS)), at};
  // A segment that grows while the head's contact shape is off must start switched off too, or it
  // alone would hurt.
  if (head_hit_shape->is_disabled()) part.hit_box->set_disabled(true);
  place_shapes(part);
  body_parts.push_back(part);
  global().add_entity(std::move(sprite));
}

void CentipedeBoss::set_draw_order() {
  const int count = int(body_parts.size());
  // Ten segments put the head at 11, the first segment at 10 and the tail at 1. Growth shifts all
  // these values, so the whole order is set again after each addition.
  z_index = count + 1;
  for (int i = 0; i < count; ++i) {
    if (engine::AnimatedSprite* sprite = body_parts[size_t(i)].node.get()) sprite->z_index = count - i;
  }
}

void CentipedeBoss::place_shapes(BodyPart& part) {
  // The boss never turns or scales, and its hurt and hit boxes sit at its origin, so one
  // offset places all three shapes.
  const engine::Vec2 local = part.position - get_global_position();
  part.collision->position = local;
  part.hurt_box->position = local;
  part.hit_box->position = local;
}

void CentipedeBoss::_physics_process(double delta) {
  // A freeze is checked here as well as in the behaviours, so a velocity still set on the boss
  // moves nothing.
  if (state == STATES::DEAD || !_can_move()) return;
  if (velocity != engine::Vec2{}) {
    position += velocity * float(delta);
    animated_sprite->rotation = velocity.angle();
  }
  // Runs from front to back after the head has moved, so that each segment follows the new
  // position of the one ahead, not last frame's.
  engine::Vec2 leader = get_global_position();
  for (BodyPart& part : body_parts) {
    const engine::Vec2 d = leader - part.position;
    // With the leader at (20, 0) and the segment at (0, 0), the distance 20 exceeds 14 and the
    // segment is pulled to (6, 0). A closer segment is not pushed away, so the chain behaves like
    // a rope, not a rod.
    if (d.length() > body_margin) part.position = leader - d.normalized() * body_margin;
    if (engine::AnimatedSprite* sprite = part.node.get()) {
      sprite->set_global_position(part.position);
      // The pull runs along `d`, so the angle taken before it still holds afterwards.
      sprite->rotation = d.angle();
    }
    place_shapes(part);
    leader = part.position;
  }
}

void CentipedeBoss::_on_increase_body_timer_timeout() {
  // A tick that falls in a freeze is skipped, not made up later. The empty check protects the
  // access to the last element below.
  if (state == STATES::DEAD || !_can_move() || body_parts.empty()) return;
  // This reference is finished with before `add_body_part`, whose push_back may move the vector's
  // storage.
  BodyPart& tail = body_parts.back();
  if (engine::AnimatedSprite* sprite = tail.node.get()) sprite->frames = part_frames_;
  const engine::Vec2 before =
      body_parts.size() >= 2 ? body_parts[body_parts.size() - 2].position : get_global_position();
  // Continues the line from the segment before the tail through the tail.
  const engine::Vec2 at = tail.position + (tail.position - before).normalized() * body_margin;
  add_body_part(int(body_parts.size()), at);
  set_draw_order();
}

void CentipedeBoss::_on_stats_hitted(const HitRecord& result) {
  enemy_body::show_hit(*health_bar, *stats, result);
}

void CentipedeBoss::_on_frozen_changed(bool frozen) {
  for (const BodyPart& part : body_parts) {
    engine::AnimatedSprite* sprite = part.node.get();
    if (!sprite) continue;
    if (frozen) {
      if (std::unique_ptr<engine::Node> effect = global().create_frozen_effect()) {
        // The name is how the thaw finds the effect again.
        effect->set_name("frozen_effect");
        sprite->add_child_deferred(std::move(effect));
      }
    } else {
      // Deferred like the adding above, so that a freeze that ends in the frame it began still
      // finds its effect.
      sprite->call_deferred([sprite] {
        if (engine::Node* effect = sprite->find_child("frozen_effect")) effect->queue_free();
      });
    }
  }
}

void CentipedeBoss::_on_melee_attack_disabled_changed(bool disabled) {
  // The melee behaviour itself holds a single shape of the hit box; this passes its disabling on
  // to the head and all segments.
  for (const auto& child : hit_box->get_children()) {
    if (auto* shape = dynamic_cast<engine::CollisionShape2D*>(child.get())) shape->set_disabled(disabled);
  }
}

void CentipedeBoss::die() {
  // Nothing below happens unless `start_dying` agrees, so bursts and freeing hang on its answer.
  if (!enemy_body::start_dying(*this, true)) return;
  Global& hub = global();
  hub.add_dead_effect(get_global_position(), base_color);
  for (const BodyPart& part : body_parts) {
    // Uses the stored position, so a segment whose sprite is already gone still gets its burst.
    hub.add_dead_effect(part.position, base_color);
    if (engine::AnimatedSprite* sprite = part.node.get()) sprite->queue_free();
  }
  queue_free();
}

}  // namespace game
