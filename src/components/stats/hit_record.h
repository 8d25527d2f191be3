#pragma once
// What a damage dealer hands to a hurt box, made fresh for each target. Stats lowers
// `damage` in place, so the dealer and every listener see the reduced value.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/value_json.h"
#include "engine/math/vec2.h"
#include "src/classes/global_enums.h"

namespace game {

// A dealer whose damage the run log credits to a spell: the spell casters.
class SpellSource {
 public:
  virtual ~SpellSource() = default;
  // The short spell id ("light_ball").
  virtual const std::string& credited_spell() const = 0;
};

struct HitRecord {
  // MAGIC for spells, explosions and enemy projectiles; PHYSICAL for contact hits.
  DAMAGE_TYPE type = DAMAGE_TYPE::MAGIC;
  double damage = 0.0;
  // 0: no push.
  double damage_knockback = 0.0;
  // The dealer's position at the hit; pushes go away from it when there is no direction.
  engine::Vec2 position{};
  std::optional<engine::Vec2> direction{};
  // The spell caster (a SpellSource), the enemy body, or the ranged-attack behaviour.
  engine::Handle<engine::Object> owner{};
  // Modifier dictionaries added to the target when it survives.
  std::vector<engine::Value> modifiers{};

  // The spell the damage counts for in the run log; null when no spell dealt it.
  const std::string* credited_spell() const;
};

// A MAGIC hit dealt from `position` on behalf of `owner`, carrying the dictionaries of
// `modifiers` when it is a list.
HitRecord magic_hit(double damage, double damage_knockback, engine::Vec2 position,
                    engine::Handle<engine::Object> owner, const engine::Value& modifiers = engine::Value());

}  // namespace game
