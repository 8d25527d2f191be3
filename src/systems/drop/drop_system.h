#pragma once
// Leaves at most one drop where an enemy died: the first entry of the enemy's drop list
// whose chance, scaled by the player's drop factor, comes up. A "consumable" entry
// drops one of the droppable consumables, drawn uniformly.

#include <optional>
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
  // What a rolled id drops: its id (for a consumable entry, the drawn record's) and picture.
  struct DropLook {
    std::string id;
    std::string texture;
  };
  // Nothing, logged for an unknown id, when nothing drops.
  std::optional<DropLook> describe(const std::string& drop_id, engine::Random& random) const;

  void _on_enemy_died(engine::Node* body);

 protected:
  void _ready() override;
};

}  // namespace game
