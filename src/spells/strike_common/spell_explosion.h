#pragma once
// The explosion a spell node sets off where it stands (a crystal, a lightning bolt, a
// mine, a flying ball): the node's area, damage and knockback, owned by its caster.

#include "src/components/explosion_area/explosion_area.h"

namespace game {

// `Spell`: a node with `area`, `damage`, `damage_knockback` and a `caster` handle.
template <class Spell>
ExplosionSource spell_explosion(const Spell& spell) {
  return {.global_position = spell.get_global_position(),
          .area = spell.area,
          .damage = spell.damage,
          .caster = spell.caster.template as<engine::Object>(),
          .damage_knockback = spell.damage_knockback};
}

}  // namespace game
