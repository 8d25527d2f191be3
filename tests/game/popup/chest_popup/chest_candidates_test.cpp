// What a chest can give: spells and items the player can raise or take, consumables
// only when those are few, never what is maxed, what no bar can hold, or what may not drop.

#include "src/popup/chest_popup/chest_candidates.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "src/core/entities.h"
#include "src/core/services.h"
#include "src/player/base_caster.h"
#include "tests/game/popup/chest_popup/chest_fixture.h"

namespace game::test {
namespace {

class ChestCandidatesTest : public ChestFixture {
 protected:
  // The consumables come from the whole catalogue on each call, so a test narrows only the spells
  // and items. The player and both slot bars are read as they stand at that moment, so a test must
  // change them before calling.
  std::vector<std::shared_ptr<DataRecord>> candidates(const std::vector<std::shared_ptr<SpellData>>& spells,
                                                      const std::vector<std::shared_ptr<ItemData>>& items) {
    return chest_candidates(spells, items, entities().get_consumables_data(), *player, &spell_slots(),
                            &item_slots());
  }
  std::vector<std::shared_ptr<DataRecord>> all() {
    return candidates(entities().get_spells_data(), entities().get_items_data());
  }
  // Keeps the order of the records, so comparing two results checks the order of the offers as
  // well as their content.
  static std::vector<std::string> ids(const std::vector<std::shared_ptr<DataRecord>>& records) {
    std::vector<std::string> out;
    for (const auto& record : records) out.push_back(record->id());
    return out;
  }
  static bool has(const std::vector<std::shared_ptr<DataRecord>>& records, const std::string& id) {
    const auto got = ids(records);
    return std::find(got.begin(), got.end(), id) != got.end();
  }
  // A record without a "droppable" field counts as droppable; only an explicit false keeps it out
  // of the expected list.
  std::vector<std::string> droppable_consumables() {
    std::vector<std::string> out;
    for (const auto& c : entities().get_consumables_data()) {
      if (!c->has("droppable") || c->get("droppable").get<bool>()) out.push_back(c->id());
    }
    return out;
  }
  static std::shared_ptr<SpellData> spell(const std::string& id, const char* type) {
    return std::make_shared<SpellData>(
        engine::Value{{"id", id}, {"type", type}, {"level", 1}, {"icon", "assets/icons/items/magnet.png"}});
  }
};

TEST_F(ChestCandidatesTest, AFreshMageIsOfferedEverySpellAndItemInCatalogueOrder) {
  const Entities& catalogue = entities();
  std::vector<std::string> want;
  for (const auto& s : catalogue.get_spells_data()) want.push_back(s->id());
  for (const auto& i : catalogue.get_items_data()) want.push_back(i->id());
  // With fewer entries than this the consumables would join the offers, and the comparison below,
  // which expects spells and items alone, would fail.
  ASSERT_GE(want.size(), CHEST_FEW_CANDIDATES);
  EXPECT_EQ(ids(all()), want);
}

TEST_F(ChestCandidatesTest, ConsumablesJoinOnlyBelowFiveSpellsAndItems) {
  const auto& items = entities().get_items_data();
  // The largest slice below ends at items.begin() + 5, which must not run past the end of the
  // list.
  ASSERT_GE(items.size(), 5u);
  const std::vector<std::string> consumables = droppable_consumables();
  ASSERT_FALSE(consumables.empty());
  for (size_t count : {0u, 4u, 5u}) {
    const std::vector<std::shared_ptr<ItemData>> some(items.begin(), items.begin() + long(count));
    const auto got = candidates({}, some);
    // Below the limit every droppable consumable is added, however many there are: 4 items give 4
    // plus all of them, while at the limit the items stand alone.
    const size_t want = count + (count < CHEST_FEW_CANDIDATES ? consumables.size() : 0u);
    EXPECT_EQ(got.size(), want) << count << " items";
  }
}

TEST_F(ChestCandidatesTest, ConsumablesThatMayNotDropAreNeverOffered) {
  // No spells and no items is the emptiest case, so the result must be exactly the droppable
  // consumables in catalogue order.
  const auto got = candidates({}, {});
  EXPECT_EQ(ids(got), droppable_consumables());
  // The loop proves nothing if no record is marked as not droppable; this flag turns such a
  // content change into a failure instead of an empty pass.
  bool some_not_droppable = false;
  for (const auto& c : entities().get_consumables_data()) {
    if (c->has("droppable") && !c->get("droppable").get<bool>()) {
      some_not_droppable = true;
      EXPECT_FALSE(has(got, c->id())) << c->id();
    }
  }
  EXPECT_TRUE(some_not_droppable) << "the content has no consumable kept out of drops";
}

TEST_F(ChestCandidatesTest, MaxedOrUnplaceableSpellsAndItemsLeaveOnlyConsumables) {
  const Entities& catalogue = entities();
  // Four autocast spells and one ultimate at their top level fill the spell bar: no other
  // spell has a slot.
  int autocast = 0;
  bool ultimate = false;
  for (const auto& s : catalogue.get_spells_data()) {
    const bool is_ultimate = SpellSlots::is_ultimate(*s);
    // Skips a further ultimate once one is taken, and a further autocast once four are. The fourth
    // autocast is still learned, as the counter reads 3 at that point; the fifth sees 4 and is
    // passed over.
    if (is_ultimate ? ultimate : autocast == 4) continue;
    const std::string id = Entities::short_id(s->id());
    player->add_spell(id);
    player->upgrade_spell(id, top_level(*s));
    if (is_ultimate) {
      ultimate = true;
    } else {
      ++autocast;
    }
  }
  int bought = 0;
  for (const auto& i : catalogue.get_items_data()) {
    if (bought == 5) break;
    const std::string id = Entities::short_id(i->id());
    player->add_item(id);
    player->upgrade_item(id, top_level(*i));
    ++bought;
  }
  step();  // the casters take their slots
  // Checks the setup before the result: a spell or item slot left free would let something new be
  // offered and blur what the last comparison shows.
  for (const auto& s : catalogue.get_spells_data()) ASSERT_FALSE(spell_slots().can_add(*s));
  ASSERT_FALSE(item_slots().has_empty_slot());
  EXPECT_EQ(ids(all()), droppable_consumables());

  // One level below the top, a learned spell is offered again.
  const auto& first = catalogue.get_spells_data().front();
  // The loop above never skips the first catalogue spell, so it is also the first one the player
  // learned. The bar is still full here, so the offer shows that a learned spell needs no free
  // slot. With two upgrades the top level is 3, and the level is set to 2.
  player->spells.front().second->data->set("level", top_level(*first) - 1);
  EXPECT_TRUE(has(all(), first->id()));
}

TEST_F(ChestCandidatesTest, ANewSpellNeedsAFreeSlotOfItsKind) {
  // Both ids are made up, so the player has learned neither and each needs a slot of its own kind.
  const auto ultimate = spell("spell_test_ultimate", "ULTIMATE");
  const auto autocast = spell("spell_test_autocast", "AUTOCAST");
  struct Case {
    const char* filled;  // what the bar holds already
    bool ultimate_offered;
    bool autocast_offered;
  } cases[] = {
      {"nothing", true, true},
      {"an ultimate", false, true},
      {"an ultimate and four autocasts", false, false},
  };
  int step = 0;
  // The cases build on one another and must keep their order: the second adds an ultimate to the
  // empty bar, the third adds four autocasts beside that ultimate.
  for (const Case& c : cases) {
    if (step == 1) spell_slots().add_spell(*spell("spell_other_ultimate", "ULTIMATE"));
    if (step == 2) {
      for (int i = 0; i < 4; ++i)
        spell_slots().add_spell(*spell("spell_other_" + std::to_string(i), "AUTOCAST"));
    }
    ++step;
    const auto got = candidates({ultimate, autocast}, {});
    EXPECT_EQ(has(got, "spell_test_ultimate"), c.ultimate_offered) << c.filled;
    EXPECT_EQ(has(got, "spell_test_autocast"), c.autocast_offered) << c.filled;
  }
}

}  // namespace
}  // namespace game::test
