/*
 * Picks a random point in the mage's attack range and sets a crystal falling towards it. The
 * autocast of the base caster drives the shots, which need no target. A shot gives false when the
 * mage is missing, the point lies off the map or the crystal cannot be built.
 */
#include "src/spells/crystal_rain/crystal_rain_caster.h"

#include "engine/core/scene_registry.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/typed_scene.h"
#include "src/player/player.h"
#include "src/spells/crystal_rain/crystal.h"

namespace game {
namespace {

const engine::SceneRegistration kCrystalRainCasterScene{"src/spells/crystal_rain/crystal_rain_caster",
                                                        [] { return std::make_unique<CrystalRainCaster>(); }};

}  // namespace

CrystalRainCaster::CrystalRainCaster() : BaseCaster("crystal_rain") {}

void CrystalRainCaster::_process(double delta) {
  process_autocast(delta);
}

bool CrystalRainCaster::_shoot() {
  Player* player = owner();
  if (!player) return false;
  const engine::Vec2 point = player->get_random_attack_range_position();
  if (!global().map_bounds.has_point(point)) return false;
  std::unique_ptr<Crystal> made = instantiate_content_scene<Crystal>(data->text("scene"), "a crystal");
  Crystal* crystal = made.get();
  if (!crystal) return false;
  crystal->caster = this;
  crystal->speed = data->number("speed", crystal->speed);
  // The stat is a flat addition: a record area of 20 with a spell area of 5 gives 25.
  crystal->area = data->number("area", crystal->area) + player->stats->value(StatKey::spell_area);
  crystal->damage = damage;
  crystal->damage_knockback = data->number("damage_knockback", crystal->damage_knockback);
  // The y axis points down, so the negative offset lifts the crystal: a point at {200, 120} gives
  // a start at {200, -30}. The x stays the same because the fall is purely vertical.
  crystal->position = point + engine::Vec2{0.0f, -DROP_HEIGHT};
  crystal->target_position = point;
  // Handed over last, since Crystal::_ready() derives its velocity and the marker's place from the
  // fields set above.
  global().add_entity(std::move(made));
  return true;
}

}  // namespace game
