/*
 * Works out what the player can buy at this moment and carries the purchase out. The spell and
 * item factories prefer the player's own record to the catalogue's, then derive price, action,
 * state and texts from whichever was picked. Each offer is a snapshot: a change of balance or
 * level leaves it out of date. The purchase step takes the stored price and ownership as they are
 * and checks nothing again, so callers pass only enabled offers and build a new one afterwards.
 */
#include "src/popup/upgrade_popup/upgrade_offer.h"

#include "engine/i18n/translation.h"
#include "src/classes/data_formatter.h"
#include "src/classes/formatter.h"
#include "src/classes/upgrade.h"
#include "src/components/slot_bars/item_slots.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/components/stats/stats.h"
#include "src/core/entities.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/sfx.h"
#include "src/player/base_caster.h"
#include "src/player/player.h"

namespace game {

namespace {

// Names the level the upgrade leads to, not the current one: a record at level 2 gives the heading
// for level 3.
std::string level_heading(const DataRecord& record) {
  return Formatter::fill("LEVEL_UPGRADE", engine::Value{{"level", record.level() + 1}});
}

std::string title_with_level(const UpgradeOffer& offer) {
  return engine::tr(offer.record->text("label")) + " " + std::to_string(offer.owned_level()) + "/" +
         std::to_string(UpgradeOffer::top_level(*offer.record));
}

}  // namespace

bool UpgradeOffer::has_level_left(const DataRecord& record) {
  return Upgrade::has_upgrade(record);
}

// Level 1 needs no upgrade entry, hence the added one: three entries give a top level of 4, and
// the title then reads 0/4 until the thing is owned.
int UpgradeOffer::top_level(const DataRecord& record) {
  return int(record.upgrades().size()) + 1;
}

UpgradeOffer UpgradeOffer::spell(const Player& player, const std::shared_ptr<SpellData>& catalogue) {
  UpgradeOffer offer;
  offer.kind = Kind::SPELL;
  std::shared_ptr<SpellData> record = catalogue;
  if (const BaseCaster* caster = player.get_spell(Entities::short_id(catalogue->id()));
      caster && caster->data) {
    // From here on price, level and texts describe what the player holds instead of the starting
    // record.
    record = caster->data;
    offer.owned = true;
  }
  offer.record = record;
  offer.price = int(record->number("cost"));
  offer.action = offer.owned ? "UPGRADE" : "LEARN";
  const auto* bar = dynamic_cast<const SpellSlots*>(global().hud_spell_slots.get());
  // Only a new spell needs a free slot; an owned one skips the question, and so does a game
  // without this kind of bar.
  const bool room = offer.owned || !bar || bar->can_add(*record);
  offer.enabled = player.upgrade_points >= offer.price && has_level_left(*record) && room;

  const DataFormatter& f = data_formatter();
  offer.description = record->format_description(f) + "\n\n" + record->format_info(f);
  // The next level's changes are listed only for an owned spell, as an unowned one is still to be
  // learned at its first level.
  if (offer.owned && has_level_left(*record)) {
    offer.description +=
        "\n[color=white]" + level_heading(*record) + "[/color]:\n" + record->format_upgrade_info(f);
  }
  // The title reads both the record and the owned flag, so it has to come after they are set.
  offer.title = title_with_level(offer);
  return offer;
}

UpgradeOffer UpgradeOffer::item(const Player& player, const std::shared_ptr<ItemData>& catalogue) {
  UpgradeOffer offer;
  offer.kind = Kind::ITEM;
  std::shared_ptr<ItemData> record = catalogue;
  // Items and consumables are both fetched through get_item, so the cast leaves this null when the
  // thing found is not an item.
  if (auto own = std::dynamic_pointer_cast<ItemData>(player.get_item(Entities::short_id(catalogue->id())))) {
    record = own;
    offer.owned = true;
  }
  offer.record = record;
  const bool level_left = has_level_left(*record);
  const DataFormatter& f = data_formatter();
  offer.description = record->format_description(f) + "\n";
  offer.price = int(record->number("cost"));
  if (offer.owned && level_left) {
    // The next upgrade entry's cost replaces the purchase price, and an entry without one counts
    // as 0. At the top level the record's own cost stays on show, though the offer is closed.
    offer.price = int(engine::value_number(record->next_upgrade().value("cost", engine::Value(0))));
    offer.description += "\n" + level_heading(*record) + ":\n" + record->format_upgrade_info(f) + "\n";
  }
  offer.action = offer.owned ? "UPGRADE" : "BUY";
  const auto* bar = dynamic_cast<const ItemSlots*>(global().hud_item_slots.get());
  const bool room = offer.owned || !bar || bar->can_add(*record);
  offer.enabled = player.coins >= offer.price && level_left && room;
  offer.title = title_with_level(offer);
  return offer;
}

UpgradeOffer UpgradeOffer::consumable(const Player& player,
                                      const std::shared_ptr<ConsumableData>& catalogue) {
  UpgradeOffer offer;
  offer.kind = Kind::CONSUMABLE;
  offer.record = catalogue;
  offer.price = int(catalogue->number("cost"));
  offer.action = "USE";
  const auto active = std::dynamic_pointer_cast<ConsumableData>(player.get_item(catalogue->id()));
  bool refused = player.coins < offer.price;
  // Stacking matters only while one is in effect and the field is a boolean; in other cases the
  // balance and health checks decide alone.
  if (const engine::Value& stack = catalogue->get("stack"); active && stack.is_boolean()) {
    refused = refused || !stack.get<bool>() || !active->can_stack();
  }
  // Having this field marks a consumable as healing: at 100 of 100 health it is refused, at 99
  // this check lets it through.
  if (catalogue->has("current_health")) {
    refused = refused || player.stats->current_health >= player.stats->get_max_health();
  }
  offer.enabled = !refused;
  offer.description = catalogue->format_description(data_formatter());
  offer.title = engine::tr(catalogue->text("label"));
  return offer;
}

std::string UpgradeOffer::buy(Player& player) const {
  const std::string short_id = Entities::short_id(record->id());
  const std::string label = engine::tr(record->text("label"));
  switch (kind) {
    case Kind::SPELL:
      player.upgrade_points -= price;
      if (owned) {
        player.upgrade_spell(short_id);
        return engine::tr("UPGRADED") + ": " + label;
      }
      player.add_spell(short_id);
      return engine::tr("ADDED") + ": " + label;
    case Kind::ITEM: {
      player.coins -= price;
      if (owned) {
        player.upgrade_item(short_id);
      } else {
        player.add_item(short_id);
      }
      // Fetched again because the offer of a new item still holds the catalogue's record, while
      // the player's own exists only after the purchase. If none is found the toast is empty.
      const auto own = std::dynamic_pointer_cast<ItemData>(player.get_item(short_id));
      return own ? own->format_toast_used(data_formatter()) : std::string();
    }
    case Kind::CONSUMABLE: {
      player.coins -= price;
      // The consumable factory stores a ConsumableData in offers of this kind, which is what the
      // unchecked cast relies on.
      const auto consumable = std::static_pointer_cast<ConsumableData>(record);
      player.add_consumable(consumable);
      sfx().add_consumable(consumable->id());
      return consumable->format_toast_used(data_formatter());
    }
  }
  return {};
}

}  // namespace game
