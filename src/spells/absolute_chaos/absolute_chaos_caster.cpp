/*
 * Raises the player's attack speed while the ultimate runs and shows the aura for the same time.
 * The start and end hooks mirror each other: the modifier is added and removed under one id, with
 * `apply_modifiers` after each change. The aura is kept by a handle because it frees itself once
 * it has faded.
 */
#include "src/spells/absolute_chaos/absolute_chaos_caster.h"

#include "engine/core/scene_registry.h"
#include "src/components/stats/stats.h"
#include "src/core/services.h"
#include "src/core/sfx.h"
#include "src/player/player.h"
#include "src/spells/absolute_chaos/chaos_aura.h"

namespace game {
namespace {

const engine::SceneRegistration kAbsoluteChaosCasterScene{
    "src/spells/absolute_chaos/absolute_chaos_caster",
    [] { return std::make_unique<AbsoluteChaosCaster>(); }};

}  // namespace

AbsoluteChaosCaster::AbsoluteChaosCaster() : BaseCaster("absolute_chaos") {}

void AbsoluteChaosCaster::sync_stats_update() {
  Player* player = owner();
  if (!player) return;
  const double base = data->number("cooldown");
  // A base of 60 seconds with a reduction of 0.25 gives 60 - 15 = 45.
  cooldown = base - base * player->stats->value(StatKey::cooldown_reduction);
}

void AbsoluteChaosCaster::_process(double delta) {
  process_ultimate(delta);
}

void AbsoluteChaosCaster::_start_effect() {
  Player* player = owner();
  if (!player) return;
  // A plain dictionary without duration: held until the effect ends, no timed node.
  player->stats->add_modifier(
      engine::Value{{"id", MODIFIER_ID}, {"attack_speed", data->get("attack_speed")}});
  player->apply_modifiers();
  sfx().add_powerup();
  aura_ = ChaosAura::attach(*player);
}

void AbsoluteChaosCaster::_end_effect() {
  // The aura comes first, as the early return below would otherwise leave it glowing when there is
  // no owner.
  if (ChaosAura* aura = aura_.get()) aura->fade_out();
  aura_.reset();
  Player* player = owner();
  if (!player) return;
  player->stats->remove_modifier(MODIFIER_ID);
  player->apply_modifiers();
}

}  // namespace game
