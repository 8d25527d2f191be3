#pragma once
// What one entry of the upgrade screen offers the player at this moment: the record
// shown (the player's own once it owns the spell or item, else the catalogue's), its
// price, the action's name, whether the action is open, and the texts of the details
// panel. `buy` makes the purchase. The screen shows offers and never checks a
// balance itself: a purchase is open only when the balance covers the price, a level
// is left and, for a new spell or item, its HUD bar has room.

#include <memory>
#include <string>

#include "src/classes/consumable_data.h"
#include "src/classes/item_data.h"
#include "src/classes/spell_data.h"

namespace game {

class Player;

class UpgradeOffer {
 public:
  enum class Kind { SPELL, ITEM, CONSUMABLE };

  // Spells cost upgrade points; their price is the `cost` the record's levels have set.
  static UpgradeOffer spell(const Player& player, const std::shared_ptr<SpellData>& catalogue);
  // Items cost coins: `cost` to buy, then the `cost` of the upgrade entry that makes
  // the next level.
  static UpgradeOffer item(const Player& player, const std::shared_ptr<ItemData>& catalogue);
  // Consumables cost `cost` coins each time. Refused while one that does not stack is
  // in effect, while one in effect can stack no further, and for healing at full health.
  static UpgradeOffer consumable(const Player& player, const std::shared_ptr<ConsumableData>& catalogue);

  // While level - 1 is below the number of upgrade entries.
  static bool has_level_left(const DataRecord& record);
  static int top_level(const DataRecord& record);
  // The level the player holds: 0 for what it does not own.
  int owned_level() const { return owned ? record->level() : 0; }

  Kind kind = Kind::SPELL;
  std::shared_ptr<DataRecord> record;
  bool owned = false;
  int price = 0;
  // Translation key of the action button: "LEARN", "UPGRADE", "BUY" or "USE".
  std::string action;
  bool enabled = false;
  // The right panel's title and its description (with colour markup).
  std::string title;
  std::string description;

  // Spends the price and makes the purchase on the player; returns the toast that
  // announces it. Only for an enabled offer.
  std::string buy(Player& player) const;
};

}  // namespace game
