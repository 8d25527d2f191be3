/*
 * Checks how a record read from a dictionary changes: climbing levels through upgrade, writing one
 * entry through Upgrade::apply, setting fields, and copying. The spell tests start from the shared
 * constant kSpell, whose upgrade entry i belongs to level i + 2, and build a record or copy of
 * their own from it. The field test uses a separate record, so that an item and a spell can be
 * compared on identical data.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "src/classes/item_data.h"
#include "src/classes/spell_data.h"
#include "src/classes/upgrade.h"

namespace game {
namespace {

using engine::Value;

const Value kSpell = Value::parse(R"({"id": "spell_bolt", "level": 1, "cooldown": 4, "damage_factor": 1.0,
  "upgrades": [{"cooldown": 3, "damage_factor": 1.2}, {"cooldown": 2, "cost": 3}]})");

TEST(DataRecordLevels, UpgradeWritesEveryEntryUpToTheLevel) {
  struct Case {
    std::vector<int> steps;  // 0: one level up
    int level;
    double cooldown;
    bool has_upgrade;
  };
  const Case cases[] = {
      {{0}, 2, 3, true},        {{3}, 3, 2, false},  // straight to the top: entry 0 then 1
      {{0, 0}, 3, 2, false},                         //
      {{2, 2}, 2, 3, true},                          // the same level again writes the same values
      {{3, 4}, 3, 2, false},                         // beyond the last entry nothing changes
      {{2, 3, 3}, 3, 2, false},  // later entries override earlier ones whatever the order of calls
  };
  for (const Case& c : cases) {
    SpellData spell(kSpell);
    for (int step : c.steps) step ? spell.upgrade(step) : spell.upgrade();
    EXPECT_EQ(spell.level(), c.level);
    EXPECT_EQ(spell.number("cooldown"), c.cooldown);
    EXPECT_EQ(spell.has_upgrade(), c.has_upgrade);
  }
  // Level 3 writes entry 0 and then entry 1: cooldown goes 4, 3, 2, while damage_factor keeps the
  // 1.2 of entry 0 because entry 1 has none.
  SpellData spell(kSpell);
  spell.upgrade(3);
  EXPECT_EQ(spell.get("cost"), 3);  // a key only an entry has is added to a spell
  EXPECT_DOUBLE_EQ(spell.number("damage_factor"), 1.2);
  EXPECT_TRUE(spell.next_upgrade().is_null());
}

// Unlike upgrade, apply writes just the entry at index level - 2 and then the level, so jumping to
// 3 skips entry 0 and damage_factor stays 1.0.
TEST(DataRecordLevels, UpgradeApplyWritesOneEntryOnDictionariesAndRecords) {
  Value record = kSpell;
  EXPECT_TRUE(Upgrade::has_upgrade(record));
  EXPECT_TRUE(Upgrade::apply(record, 3));  // entry 1 only
  EXPECT_EQ(record["cooldown"], 2);
  EXPECT_EQ(record["damage_factor"], 1.0);
  EXPECT_EQ(record["level"], 3);
  EXPECT_FALSE(Upgrade::has_upgrade(record));
  // Levels 4 and 1 would need entries 2 and -1; both calls return false and leave the level at 3.
  EXPECT_FALSE(Upgrade::apply(record, 4));
  EXPECT_FALSE(Upgrade::apply(record, 1));
  EXPECT_EQ(record["level"], 3);

  SpellData spell(kSpell);
  EXPECT_TRUE(Upgrade::apply(spell, 2));
  EXPECT_EQ(spell.level(), 2);
  EXPECT_FALSE(Upgrade::has_upgrade(Value::parse(R"({"level": 1})")));
}

TEST(DataRecordFields, ItemsRefuseUnknownKeysWhereSpellsAddThem) {
  const Value record =
      Value::parse(R"({"id": "item_x", "level": 1, "armor": 0, "flag": false, "gone": null})");
  engine::ErrorCapture errors;
  ItemData item(record);
  EXPECT_FALSE(item.set("cooldown", 2));
  EXPECT_TRUE(errors.contains("Unknown record field: cooldown (item_x)"));
  EXPECT_FALSE(item.has("cooldown"));
  EXPECT_TRUE(item.set("armor", 3));
  EXPECT_EQ(item.get("armor"), 3);

  SpellData spell(record);
  EXPECT_TRUE(spell.set("cooldown", 2));
  EXPECT_EQ(spell.get("cooldown"), 2);

  // Presence: false and 0 count, null and absence do not.
  EXPECT_TRUE(item.has("armor"));
  EXPECT_TRUE(item.has("flag"));
  EXPECT_FALSE(item.has("gone"));
  EXPECT_TRUE(item.get("nothing").is_null());
}

TEST(DataRecordFields, RecordsAndDuplicatesNeverShareData) {
  Value content = kSpell;
  SpellData spell(content);
  std::shared_ptr<DataRecord> copy = spell.duplicate();
  // Three different values, 4, 9 and 7, make storage shared between any two of the holders show
  // up.
  spell.set("cooldown", 9);
  copy->set("cooldown", 7);
  EXPECT_EQ(content["cooldown"], 4);
  EXPECT_EQ(spell.get("cooldown"), 9);
  EXPECT_EQ(copy->get("cooldown"), 7);
  // duplicate returns a base pointer, so the cast checks that the copy kept its derived type.
  EXPECT_NE(dynamic_cast<SpellData*>(copy.get()), nullptr);
}

}  // namespace
}  // namespace game
