#pragma once
// The rewards one chest can give, before they are shuffled onto the reel: every
// catalogue spell and item the player can still raise (it has a level left) or take
// (its bar has room for it), then, when those are fewer than CHEST_FEW_CANDIDATES,
// every consumable that may drop. The catalogue records themselves are handed back,
// in catalogue order.

#include <cstddef>
#include <memory>
#include <vector>

#include "src/classes/consumable_data.h"
#include "src/classes/item_data.h"
#include "src/classes/spell_data.h"

namespace game {

class Player;
class SpellSlots;
class ItemSlots;

inline constexpr size_t CHEST_FEW_CANDIDATES = 5;

// A missing bar takes nothing new.
std::vector<std::shared_ptr<DataRecord>> chest_candidates(
    const std::vector<std::shared_ptr<SpellData>>& spells,
    const std::vector<std::shared_ptr<ItemData>>& items,
    const std::vector<std::shared_ptr<ConsumableData>>& consumables, const Player& player,
    const SpellSlots* spell_slots, const ItemSlots* item_slots);

}  // namespace game
