/*
 * Launches one homing bolt per shot at the target the caster holds. The frame step hands control
 * to the base caster's autocast, and the shot turns the target's place and the mage's view into a
 * start point, a direction and a velocity. It reports false when there is no target, no mage or no
 * bolt to fill.
 */
#include "src/spells/cold_bolt/cold_bolt_caster.h"

#include "engine/core/scene_registry.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/typed_scene.h"
#include "src/player/player.h"
#include "src/spells/cold_bolt/cold_bolt.h"

namespace game {
namespace {

const engine::SceneRegistration kColdBoltCasterScene{"src/spells/cold_bolt/cold_bolt_caster",
                                                     [] { return std::make_unique<ColdBoltCaster>(); }};

}  // namespace

ColdBoltCaster::ColdBoltCaster() : BaseCaster("cold_bolt") {}

void ColdBoltCaster::_process(double delta) {
  process_autocast(delta);
}

void ColdBoltCaster::_find_target() {
  hold_closest_target();
}

// The start is half a view above the mage and 50 pixels left of an enemy to its right, otherwise
// 50 pixels right of the enemy. With the mage at {200, 100}, an enemy at x 300 and a view 180
// high, the bolt starts at {250, 10}.
engine::Vec2 ColdBoltCaster::start_point(engine::Vec2 target, engine::Vec2 player, float view_height) {
  return {target.x > player.x ? target.x - 50.0f : target.x + 50.0f, player.y - view_height * 0.5f};
}

bool ColdBoltCaster::_shoot() {
  engine::Node2D* aim = target.get();
  Player* player = owner();
  if (!aim || !player) return false;
  std::unique_ptr<ColdBolt> made = instantiate_content_scene<ColdBolt>(data->text("scene"), "a cold bolt");
  ColdBolt* bolt = made.get();
  if (!bolt) return false;
  const engine::Vec2 goal = aim->get_global_position();
  const engine::Vec2 from = start_point(goal, player->get_global_position(), player->get_view_size().y);
  const engine::Vec2 direction = (goal - from).normalized();
  bolt->caster = this;
  bolt->target = aim;
  bolt->rotation = direction.angle();
  // The bolt's own speed stands in when the record has none. It must be settled before the
  // velocity below is multiplied by it.
  bolt->speed = data->number("speed", bolt->speed);
  bolt->damage = damage;
  bolt->damage_knockback = data->number("damage_knockback", bolt->damage_knockback);
  bolt->velocity = direction * float(bolt->speed);
  bolt->position = from;
  add_modifiers_to_node(*data, *bolt);
  global().add_entity(std::move(made));
  return true;
}

}  // namespace game
