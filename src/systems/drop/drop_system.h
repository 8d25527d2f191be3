#pragma once
// Leaves at most one drop where an enemy died: the first entry of the enemy's drop list
// whose chance, scaled by the player's drop factor, comes up. A "consumable" entry
// drops one of the droppable consumables, drawn uniformly.

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/math/vec2.h"

namespace engine {
class Random;
}

namespace game {

class DropSystem : public engine::Node {
 public:
  static constexpr const char* COIN_TEXTURE = "assets/sprites/drops/coin.json";
  static constexpr const char* CHEST_TEXTURE = "assets/sprites/drops/chest.json";

  DropSystem();

  // The consumable records that can drop (`droppable` not false), in content order.
  std::vector<const engine::Value*> consumables;

  // The id of the entry that drops from `drops` ({id, proc_chance} entries), or "" for none.
  static std::string roll(const engine::Value& drops, double factor, engine::Random& random);
  // The drop description {id, texture, position} for a rolled id; null, logged for an
  // unknown id, when nothing drops.
  engine::Value describe(const std::string& drop_id, engine::Vec2 position, engine::Random& random) const;

  void _on_enemy_died(engine::Node* body);

 protected:
  void _ready() override;
};

}  // namespace game
