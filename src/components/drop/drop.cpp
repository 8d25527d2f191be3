/*
 * Runs a pickup from its creation until it is taken. `_ready` derives the picture, shadow, draw
 * order and radius from the id and texture, so both must be set before the drop enters the tree.
 * An area touching the drop makes it fly towards that area's parent; a body touching it triggers
 * the reward for its kind and frees it. `_ready` switches physics processing off, and setting a
 * picker switches it on for the flight.
 */
#include "src/components/drop/drop.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture_store.h"
#include "src/classes/consumable_data.h"
#include "src/components/drop/drop_taker.h"
#include "src/components/stats/stats.h"
#include "src/core/entities.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/sfx.h"

namespace game {

namespace {

const engine::SceneRegistration kDropScene{Drop::SCENE, [] { return std::make_unique<Drop>(); }};

constexpr const char* SHADOW_SHEET = "assets/sprites/shadow_small.json";

// The art is drawn at the size it is shown, so the sprites keep scale 1; kinds differ
// in their shadow and in what they are drawn above.
struct Look {
  bool shadow;
  engine::Vec2 shadow_position;
  engine::Vec2 shadow_scale;
  int z_index;
  float radius;
};

Look look_of(Drop::Kind kind) {
  switch (kind) {
    case Drop::Kind::COIN:
      return {true, {0, 4}, {0.6f, 0.6f}, 0, 4.0f};
    case Drop::Kind::CHEST:
      return {true, {0, 5}, {0.9f, 1.0f}, 3, 7.0f};
    case Drop::Kind::CONSUMABLE:
      return {true, {0, 3}, {0.7f, 1.0f}, 2, 6.0f};
    case Drop::Kind::UNKNOWN:
      break;
  }
  // An unknown id gets the consumable's look at the lowest draw order; the error is logged only
  // when the drop is taken.
  return {true, {0, 3}, {0.7f, 1.0f}, 0, 6.0f};
}

uint32_t drop_layer_bit(const char* name) {
  // The layer is looked up as a bit index, while the collision fields want the bit itself: index 3
  // becomes 8.
  return 1u << global().get_layer(name);
}

}  // namespace

std::unique_ptr<Drop> Drop::make(std::string id, std::string texture, engine::Vec2 position) {
  auto drop = std::make_unique<Drop>();
  drop->id = std::move(id);
  drop->texture = std::move(texture);
  drop->position = position;
  return drop;
}

Drop::Drop() : engine::Area2D("drop") {
  shadow = add_child(std::make_unique<engine::Sprite>("shadow"));
  sprite = add_child(std::make_unique<engine::AnimatedSprite>("sprite"));
  // A provisional radius: the id is not set yet here, so `_ready` replaces it with the one for the
  // kind.
  collision_shape = add_child(engine::CollisionShape2D::circle(5.0f));
  set_collision_layer(drop_layer_bit("drop"));
  // The pick area starts the flight; the player's body takes the reward.
  set_collision_mask(drop_layer_bit("pick_area") | drop_layer_bit("player"));
  set_monitorable(true);
  area_entered.connect(this, &Drop::_on_area_entered);
  body_entered.connect(this, &Drop::_on_body_entered);
}

const engine::PropertyTable& Drop::class_properties() {
  static const engine::PropertyTable table{
      &engine::Area2D::class_properties(),
      {engine::field("id", &Drop::id), engine::field("texture", &Drop::texture),
       engine::field("max_speed", &Drop::max_speed)}};
  return table;
}

Drop::Kind Drop::kind() const {
  if (id == "coin") return Kind::COIN;
  if (id == "chest") return Kind::CHEST;
  // A prefix match, so many ids share this kind; the full id later selects the record and the
  // sound.
  if (id.starts_with("consumable")) return Kind::CONSUMABLE;
  return Kind::UNKNOWN;
}

void Drop::show_picture() {
  if (texture.ends_with(".json")) {
    engine::SpriteSheet::load(texture)->apply(*sprite);
  } else {
    auto frames = std::make_shared<engine::SpriteFrames>();
    std::shared_ptr<const engine::Texture> picture = engine::TextureStore::instance().get(texture);
    // A plain picture becomes a one-frame animation covering the whole texture, so both sorts of
    // file end in the same `play` call below.
    frames->add_animation("default", {engine::TextureRegion{picture, {{0, 0}, picture->get_size()}}}, 1.0);
    sprite->frames = frames;
  }
  // A chest sheet shows its closed lid first.
  if (sprite->frames && !sprite->frames->animations().empty()) {
    sprite->play(sprite->frames->animations().front().name);
  }
}

void Drop::_ready() {
  show_picture();
  const Look look = look_of(kind());
  shadow->visible = look.shadow;
  engine::SpriteSheet::load(SHADOW_SHEET)->apply(*shadow);
  shadow->position = look.shadow_position;
  shadow->scale = look.shadow_scale;
  z_index = look.z_index;
  collision_shape->set_circle(look.radius);
  set_physics_process(false);
}

void Drop::set_picker(engine::Node* node, double move_speed_factor) {
  // A chest never flies; it stays put until a body touches it.
  if (kind() == Kind::CHEST || !node) return;
  picker = node;
  const Stats* stats = node->get_node_as<Stats>("stats");
  // The flight speed follows the picker's own: a move speed of 100 and a factor of 1.5 give 150
  // units per second. A picker without stats scales the drop's current `max_speed` instead.
  max_speed = (stats ? stats->value(StatKey::move_speed) : max_speed) * move_speed_factor;
  // This can run inside the area signal's handler, so the switch waits until that call is over.
  call_deferred([this] { set_physics_process(true); });
}

void Drop::_physics_process(double delta) {
  engine::Node* target = picker.get();
  // The picker may vanish in mid-flight. The drop then stops where it is, and with the picker
  // cleared another area can start it again.
  if (!target || !target->is_node2d()) {
    picker.reset();
    set_physics_process(false);
    return;
  }
  const engine::Vec2 to = static_cast<engine::Node2D*>(target)->get_global_position();
  // The step is capped by speed and time: at 120 units per second and a delta of 1/60 it is at
  // most 2 units, and it ends on the target rather than past it.
  set_global_position(get_global_position().move_toward(to, float(max_speed * delta)));
}

void Drop::_on_area_entered(engine::Area2D* area) {
  // A drop already in flight keeps its first picker, whatever other areas it crosses.
  if (picker.get() || !area || !area->get_parent()) return;
  // The area is only a part of the picker; its parent is the node to follow and the one searched
  // for `stats`.
  set_picker(area->get_parent(), DEFAULT_PICK_FACTOR);
}

void Drop::_on_body_entered(engine::PhysicsBody2D* body) {
  // `queue_free` does not remove the drop at once, so another body could still enter; the flag
  // keeps the reward from being given twice.
  if (collected_) return;
  collected_ = true;
  auto* player = dynamic_cast<DropTaker*>(body);
  switch (kind()) {
    case Kind::COIN:
      // One coin times the factor, rounded down: a factor of 1.5 still pays 1 coin, and 2.0 pays
      // 2.
      if (player)
        player->add_coins(std::floor(1.0 * player->get_stats()->value(StatKey::collect_coin_factor)));
      sfx().add_coin();
      break;
    case Kind::CHEST:
      // Nothing is handed over here; what a chest gives is up to the listeners of this signal.
      global().chest_collected.emit();
      break;
    case Kind::CONSUMABLE:
      // Without a record for the id there is no item, toast or sound, but the drop is still freed
      // below.
      if (std::shared_ptr<ConsumableData> record = entities().create_consumable_data(id)) {
        if (player) player->add_consumable(record);
        global().add_toast(record->format_toast_used(data_formatter()));
        sfx().add_consumable(id);
      }
      break;
    case Kind::UNKNOWN:
      engine::log_error("Invalid drop id: " + id);
      break;
  }
  queue_free();
}

}  // namespace game
