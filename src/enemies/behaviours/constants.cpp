/*
 * Maps text ids to new behaviour objects, and modifier ids to the behaviour ids they bring. Both
 * lookups walk a small fixed table and take the first match. A modifier therefore becomes an
 * object in two steps: its behaviour id is looked up first, then create_handler makes the handler
 * for that id.
 */
#include "src/enemies/behaviours/constants.h"

#include "engine/core/log.h"
#include "src/enemies/behaviours/handlers/chase_drops.h"
#include "src/enemies/behaviours/handlers/chase_player.h"
#include "src/enemies/behaviours/handlers/chase_steer.h"
#include "src/enemies/behaviours/handlers/debuff_frozen.h"
#include "src/enemies/behaviours/handlers/knockback.h"
#include "src/enemies/behaviours/handlers/melee_attack.h"
#include "src/enemies/behaviours/handlers/move_to_position.h"
#include "src/enemies/behaviours/handlers/range_attack.h"
#include "src/enemies/behaviours/handlers/shadow_chase_target.h"

namespace game {

namespace {

// Gives every handler kind the same function signature, so the table can hold a plain pointer to
// it; each call makes a separate object.
template <class T>
std::unique_ptr<Behaviour> make() {
  return std::make_unique<T>();
}

// The only modifier that brings a behaviour: the freeze.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> MODIFIER_HANDLERS = {
    {{"debuff_frozen", "debuff_frozen"}}};

}  // namespace

// The table is built on the first call, so it is ready even for code that runs during static
// initialisation. The size is fixed at 9 here and in the header: an extra row does not compile,
// while a missing one would leave an entry with a null `make`.
const std::array<BehaviourConstants::Handler, 9>& BehaviourConstants::handlers() {
  static const std::array<Handler, 9> table = {{
      {"chase_player", "ChasePlayerBehaviour", &make<ChasePlayerBehaviour>},
      {"chase_drops", "ChaseDropsBehaviour", &make<ChaseDropsBehaviour>},
      {"shadow_chase_target", "ChaseTargetDirectionBehaviour", &make<ChaseTargetDirectionBehaviour>},
      {"chase_steer", "ChaseSteerBehaviour", &make<ChaseSteerBehaviour>},
      {"knockback", "KnockbackBehaviour", &make<KnockbackBehaviour>},
      {"range_attack", "RangeAttackBehaviour", &make<RangeAttackBehaviour>},
      {"melee_attack", "MeleeAttackBehaviour", &make<MeleeAttackBehaviour>},
      {"debuff_frozen", "DebuffFrozenBehaviour", &make<DebuffFrozenBehaviour>},
      {"move_to_position", "MoveToPositionBehaviour", &make<MoveToPositionBehaviour>},
  }};
  return table;
}

std::unique_ptr<Behaviour> BehaviourConstants::create_handler(std::string_view id) {
  for (const Handler& handler : handlers()) {
    if (handler.id == id) return handler.make();
  }
  // An unknown id is reported but not fatal: callers get null and have to check for it.
  engine::log_error("Invalid behaviour id: " + std::string(id));
  return nullptr;
}

bool BehaviourConstants::has_modifier_handler(std::string_view modifier_id) {
  return get_modifier_handler(modifier_id).has_value();
}

std::optional<std::string> BehaviourConstants::get_modifier_handler(std::string_view modifier_id) {
  // A modifier absent from this table gives no value, which callers take as nothing to do rather
  // than as an error.
  for (const auto& [modifier, behaviour] : MODIFIER_HANDLERS) {
    if (modifier == modifier_id) return std::string(behaviour);
  }
  return std::nullopt;
}

}  // namespace game
