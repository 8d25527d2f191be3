/*
 * Spreads lightning over a list of random enemies, one bolt a shot. process_autocast drives
 * _shoot, which takes enemies off the end of `targets` and refills the list in a call of its own
 * that returns false.
 */
#include "src/spells/lightning_bolt/lightning_bolt_caster.h"

#include "engine/core/scene_registry.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/typed_scene.h"
#include "src/player/player.h"
#include "src/spells/lightning_bolt/lightning_bolt.h"

namespace game {
namespace {

const engine::SceneRegistration kLightningBoltCasterScene{
    "src/spells/lightning_bolt/lightning_bolt_caster",
    [] { return std::make_unique<LightningBoltCaster>(); }};

}  // namespace

LightningBoltCaster::LightningBoltCaster() : BaseCaster("lightning_bolt") {}

void LightningBoltCaster::_process(double delta) {
  process_autocast(delta);
}

bool LightningBoltCaster::_shoot() {
  Player* player = owner();
  if (!player) return false;
  engine::Node2D* aim = nullptr;
  if (!targets.empty()) {
    // The handle may be empty if the enemy is gone; it is dropped from the list either way.
    aim = targets.back().get();
    targets.pop_back();
  }
  if (!aim) {
    // Older entries go too, so a refill replaces the list. With three enemies returned, one call
    // fills it, the next three each drop a bolt and the fifth fills it again.
    targets.clear();
    for (engine::Node2D* each : player->get_random_targets(volley_size())) targets.emplace_back(each);
    return false;
  }
  std::unique_ptr<LightningBolt> made =
      instantiate_content_scene<LightningBolt>(data->text("scene"), "a lightning bolt");
  LightningBolt* bolt = made.get();
  if (!bolt) return false;
  bolt->caster = this;
  bolt->damage = damage;
  bolt->area = data->number("area", bolt->area) + player->stats->value(StatKey::spell_area);
  bolt->target = aim;
  bolt->position = aim->get_global_position();
  global().add_entity(std::move(made));
  return true;
}

}  // namespace game
