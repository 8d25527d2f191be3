/*
 * Keeps at most one barrier on the player at a time. While `shield_alive` is set no casting time
 * passes; the barrier's `deaded` signal clears it, and process_autocast can lead to _shoot again.
 */
#include "src/spells/shield/shield_caster.h"

#include "engine/core/scene_registry.h"
#include "src/components/stats/stats.h"
#include "src/core/typed_scene.h"
#include "src/player/player.h"
#include "src/spells/shield/barrier.h"

namespace game {
namespace {

const engine::SceneRegistration kShieldCasterScene{"src/spells/shield/shield_caster",
                                                   [] { return std::make_unique<ShieldCaster>(); }};

}  // namespace

ShieldCaster::ShieldCaster() : BaseCaster("shield") {}

void ShieldCaster::_process(double delta) {
  if (shield_alive) return;
  process_autocast(delta);
}

double ShieldCaster::shot_delay() const {
  // The record's cast time comes on top of the usual delay: 0.5 and 4 make 4.5. Before there is a
  // record it counts as 0.
  return attack_speed_time + (data ? data->number("cast_time") : 0.0);
}

bool ShieldCaster::_shoot() {
  Player* player = owner();
  if (!player) return false;
  std::unique_ptr<Barrier> made = instantiate_content_scene<Barrier>(data->text("scene"), "a barrier");
  Barrier* barrier = made.get();
  if (!barrier) return false;
  // These fields must be set before add_child, since the barrier's _ready takes its size and
  // health from them.
  barrier->caster = this;
  barrier->area = data->number("area") + player->stats->value(StatKey::spell_area);
  barrier->damage_knockback = data->number("damage_knockback");
  barrier->health = data->number("damage_block");
  barrier->deaded.connect(this, [this] { shield_alive = false; });
  // It follows the mage.
  player->add_child(std::move(made));
  shield_alive = true;
  return true;
}

}  // namespace game
