/*
 * Throws a mine towards a random point in attack range, so it needs no enemy to aim at.
 * process_autocast leads to _shoot, which fills in the mine from the player, the record and this
 * caster's damage, then hands it to the global entity list.
 */
#include "src/spells/proximity_mines/proximity_mines_caster.h"

#include "engine/core/scene_registry.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/typed_scene.h"
#include "src/player/player.h"
#include "src/spells/proximity_mines/proximity_mine.h"

namespace game {
namespace {

const engine::SceneRegistration kProximityMinesCasterScene{
    "src/spells/proximity_mines/proximity_mines_caster",
    [] { return std::make_unique<ProximityMinesCaster>(); }};

}  // namespace

ProximityMinesCaster::ProximityMinesCaster() : BaseCaster("proximity_mines") {}

void ProximityMinesCaster::_process(double delta) {
  process_autocast(delta);
}

bool ProximityMinesCaster::_shoot() {
  Player* player = owner();
  if (!player) return false;
  std::unique_ptr<ProximityMine> made = instantiate_own_scene<ProximityMine>(ProximityMine::SCENE);
  ProximityMine* mine = made.get();
  mine->caster = this;
  mine->target_position = player->get_random_attack_range_position();
  // The fallback is the mine's own 0, so a record without a speed leaves it where it was thrown.
  mine->speed = data->number("speed", mine->speed);
  mine->duration = data->number("duration", mine->duration);
  mine->area = data->number("area", mine->area) + player->stats->value(StatKey::spell_area);
  mine->damage = damage;
  mine->damage_knockback = data->number("damage_knockback", mine->damage_knockback);
  mine->position = player->get_global_position();
  // Comes last because the mine's _ready reads `duration` to start its fuse; a value set later
  // would not reach the timer.
  global().add_entity(std::move(made));
  return true;
}

}  // namespace game
