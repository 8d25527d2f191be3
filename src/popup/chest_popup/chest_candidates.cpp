/*
 * Filters the three catalogue lists down to what is worth offering, reading the player and the
 * bars without changing them. Whether a level is left is asked of the player's own record, while
 * the catalogue's record goes into the result. The result can be empty, so the caller has to
 * handle that.
 */
#include "src/popup/chest_popup/chest_candidates.h"

#include <algorithm>

#include "src/components/slot_bars/item_slots.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/core/entities.h"
#include "src/player/base_caster.h"
#include "src/player/player.h"

namespace game {

namespace {

// A learned spell counts as long as its caster holds a record with a level left.
bool spell_has_level_left(const BaseCaster* caster) {
  // The handle may be empty or the caster without a record; both count as nothing left to raise.
  return caster && caster->get_data() && caster->get_data()->has_upgrade();
}

bool droppable(const DataRecord& record) {
  const engine::Value& flag = record.get("droppable");
  // Only an explicit false keeps a record out; a missing or non-boolean flag lets it drop.
  return !flag.is_boolean() || flag.get<bool>();
}

}  // namespace

std::vector<std::shared_ptr<DataRecord>> chest_candidates(
    const std::vector<std::shared_ptr<SpellData>>& spells,
    const std::vector<std::shared_ptr<ItemData>>& items,
    const std::vector<std::shared_ptr<ConsumableData>>& consumables, const Player& player,
    const SpellSlots* spell_slots, const ItemSlots* item_slots) {
  std::vector<std::shared_ptr<DataRecord>> candidates;
  for (const auto& spell : spells) {
    const std::string short_id = Entities::short_id(spell->id());
    const auto owned = std::find_if(player.spells.begin(), player.spells.end(),
                                    [&](const auto& entry) { return entry.first == short_id; });
    // An owned spell at its last level ends here without reaching the bar test, so a free slot
    // does not offer it again.
    if (owned != player.spells.end()) {
      if (spell_has_level_left(owned->second.get())) candidates.push_back(spell);
    } else if (spell_slots && spell_slots->can_add(*spell)) {
      candidates.push_back(spell);
    }
  }
  for (const auto& item : items) {
    if (std::shared_ptr<DataRecord> own = player.get_item(Entities::short_id(item->id()))) {
      if (own->has_upgrade()) candidates.push_back(item);
    } else if (item_slots && item_slots->can_add(*item)) {
      candidates.push_back(item);
    }
  }
  // Four candidates bring in the consumables, five do not. All the droppable ones are added, not
  // just enough to reach five.
  if (candidates.size() < CHEST_FEW_CANDIDATES) {
    for (const auto& consumable : consumables) {
      if (droppable(*consumable)) candidates.push_back(consumable);
    }
  }
  return candidates;
}

}  // namespace game
