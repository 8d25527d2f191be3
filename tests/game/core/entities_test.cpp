/*
 * Checks how Entities turns database records into data objects and caster nodes, first on a small
 * fixture catalogue and then on the content the game ships. The fixture tests pin exact ids, order
 * and numbers. The tests of the shipped catalogue hold rules instead, so that new items and
 * consumables are covered without a new test: known field names, upgrades that apply without
 * errors, and texts in each loaded locale whose placeholders the record can fill.
 */
#include "src/core/entities.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "src/classes/data_formatter.h"
#include "src/components/stats/stats.h"
#include "src/consumables/potion_of_healing_data.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Value;

class EntitiesTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running on a database that did not load.
  void SetUp() override { ASSERT_TRUE(database.load(fs::path(TEST_FIXTURES_DIR) / "content/good/src")); }
  Database database{[](std::string_view path) { return path.starts_with("fixture/"); }};
};

TEST_F(EntitiesTest, CataloguesAreSortedAndShared) {
  Entities entities(database);
  std::vector<std::string> spells;
  for (const auto& spell : entities.get_spells_data()) spells.push_back(spell->id());
  // The expected order differs from the order of the ids, so sorting by id would fail here.
  EXPECT_EQ(spells, (std::vector<std::string>{"spell_b", "spell_c", "spell_a"}));  // sort_order 1, 2, 3
  EXPECT_EQ(entities.get_items_data()[0]->id(), "item_ring");
  // Compares pointers: two calls must hand out the same record, not equal copies.
  EXPECT_EQ(entities.get_spells_data()[0], entities.get_spells_data()[0]);
  // The record's class decides the kind of data record.
  for (const auto& consumable : entities.get_consumables_data()) {
    // Works in both directions: the potion must have the special class, and no other consumable
    // may have it.
    bool potion = dynamic_cast<PotionOfHealingData*>(consumable.get()) != nullptr;
    EXPECT_EQ(potion, consumable->id() == "consumable_potion") << consumable->id();
  }
}

TEST_F(EntitiesTest, FreshRecordsWithOrWithoutPrefix) {
  Entities entities(database);
  std::shared_ptr<SpellData> a = entities.create_spell_data("b");
  std::shared_ptr<SpellData> b = entities.create_spell_data("spell_b");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->data(), b->data());
  // Both records start out equal with a cooldown of 4. The upgrade takes `a` to 3, while `b` and
  // the database must stay at 4, so a fresh record may not share its data with either.
  a->upgrade();
  EXPECT_EQ(a->number("cooldown"), 3);
  EXPECT_EQ(b->number("cooldown"), 4);
  EXPECT_EQ((*database.get("spell_b"))["cooldown"], 4);
  EXPECT_NE(entities.create_item_data("boots").get(), entities.get_items_data()[1].get());

  auto potion = entities.create_consumable_data("consumable_potion");
  EXPECT_NE(dynamic_cast<PotionOfHealingData*>(potion.get()), nullptr);

  // Has to exist before the call that fails, so that it catches the error logged there. The
  // message names the full id although the call gave the short one.
  engine::ErrorCapture errors;
  EXPECT_EQ(entities.create_item_data("nothing"), nullptr);
  EXPECT_TRUE(errors.contains("item_nothing"));
}

// The prefix is first removed wherever it occurs and then put in front once. So "spell_spell_x"
// shrinks to "x" and becomes "spell_x", and "my_spell_x" shrinks to "my_x" and becomes
// "spell_my_x".
TEST(Entities, FullIdRemovesEveryOccurrenceOfThePrefix) {
  const std::pair<const char*, const char*> cases[] = {
      {"light_ball", "spell_light_ball"},
      {"spell_light_ball", "spell_light_ball"},
      {"spell_spell_x", "spell_x"},
      {"my_spell_x", "spell_my_x"},
  };
  for (auto [given, full] : cases) EXPECT_EQ(Entities::full_id(given, "spell_"), full) << given;
  EXPECT_EQ(Entities::short_id("consumable_potion_of_healing"), "potion_of_healing");
}

TEST_F(EntitiesTest, CastersComeFromTheirScene) {
  // The scene path is built from the short id, used both as folder and as start of the file name.
  // The node is made under another name to show that create_caster renames it to the short id.
  engine::register_scene("src/spells/b/b_caster", [] { return std::make_unique<engine::Node>("made"); });
  Entities entities(database);
  std::unique_ptr<engine::Node> caster = entities.create_caster("spell_b");
  ASSERT_TRUE(caster);
  EXPECT_EQ(caster->get_name(), "b");

  engine::ErrorCapture errors;
  // No scene is registered for this spell: the result is null, and the error names the path that
  // was looked for.
  EXPECT_EQ(entities.create_caster("c"), nullptr);
  EXPECT_TRUE(errors.contains("src/spells/c/c_caster"));
}

// --- The shipped catalogue ----------------------------------------------------------

// Fields of item and consumable records that are not stats.
const std::set<std::string, std::less<>> kRecordKeys = {
    "id",    "label",     "description",   "toast_used", "icon",      "class",
    "level", "upgrades",  "cost",          "sort_order", "droppable", "modifier_duration",
    "stack", "stack_max", "current_health"};

class ShippedCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    database.load(fs::path(GAME_SOURCE_DIR) / "src");
    ASSERT_TRUE(texts.load_folder(fs::path(GAME_SOURCE_DIR) / "assets/i18n"));
    texts.set_fallback_locale("");  // a missing text must not hide behind English
  }

  // Every locale has the key, and its placeholders name fields of `fields`.
  void expect_text(const std::string& key, const Value& fields = Value::object()) {
    // Matches names of lower-case letters and underscores in braces. For "{cooldown}" group 1 is
    // "cooldown", which is looked up in `fields`, and group 0 is the whole match, used in the
    // message. With the default empty object any placeholder fails.
    static const std::regex placeholder(R"(\{([a-z_]+)\})");
    for (const std::string& locale : texts.loaded_locales()) {
      texts.set_locale(locale);
      // Leaves only this helper: the calling test goes on with its next key, but the remaining
      // locales of this key are not looked at.
      ASSERT_TRUE(texts.has_translation(key)) << key << " in " << locale;
      // Kept in a variable because the regex iterators point into the string while the loop runs.
      std::string text = texts.tr(key);
      for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
        EXPECT_TRUE(fields.contains((*it)[1].str())) << key << " in " << locale << " names " << (*it)[0];
      }
    }
  }

  Database database;
  engine::TranslationServer texts;
};

TEST_F(ShippedCatalogue, TranslatedInEveryLanguage) {
  EXPECT_GE(texts.loaded_locales().size(), 2u);
  for (std::string_view key : DataFormatter::keys()) {
    if (key == "damage_factor" || key == "modifiers") continue;  // lines of their own
    std::string upper(key);
    // The cast is needed because toupper is undefined for negative values, which a plain char can
    // hold.
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    expect_text(upper);
  }
  for (const char* key :
       {"DAMAGE", "SHORT_SECONDS", "MAX_STACK", "MAGIC_DAMAGE", "PHYSICAL_DAMAGE", "RANGE_DAMAGE",
        "CRITICAL_DAMAGE", "HEALING_EFFECTIVENESS", "MAGIC_RESISTANCE", "ATTACK_RANGE", "FLEE"}) {
    expect_text(key);
  }
}

TEST_F(ShippedCatalogue, ItemsLevelCleanlyAndSayWhatTheyDo) {
  Entities entities(database);
  ASSERT_FALSE(entities.get_items_data().empty());
  for (const auto& catalogue_item : entities.get_items_data()) {
    SCOPED_TRACE(catalogue_item->id());
    // The test upgrades this fresh record, so the shared one in the catalogue keeps its level.
    std::shared_ptr<ItemData> item = entities.create_item_data(catalogue_item->id());
    EXPECT_EQ(item->level(), 1);
    EXPECT_TRUE(item->has("cost") && item->has("sort_order") && item->has("icon"));
    size_t levels = item->upgrades().size();
    EXPECT_TRUE(levels >= 2 && levels <= 4) << levels;
    expect_text(item->text("label"));
    expect_text(item->text("description"), item->data());
    for (const auto& [key, value] : item->data().items()) {
      // A field is either a known record key or the key of a stat, so a misspelled stat name fails
      // here.
      EXPECT_TRUE(kRecordKeys.contains(key) || Stats::stat_key(key)) << key;
    }
    for (const Value& entry : item->upgrades()) {
      EXPECT_TRUE(entry.contains("cost"));
      expect_text(item->text("description"), entry);  // the upgrade info fills from the entry alone
    }
    engine::ErrorCapture errors;
    // An item starts at level 1, so one with three upgrade entries is asked for level 4, which
    // must use up all of them.
    item->upgrade(int(levels) + 1);  // every entry's keys exist on the record
    EXPECT_TRUE(errors.errors().empty());
    EXPECT_FALSE(item->has_upgrade());
  }
}

TEST_F(ShippedCatalogue, ConsumablesSayWhatTheyDo) {
  Entities entities(database);
  // Asked for by name, since the loop below takes whatever the catalogue holds and would still
  // pass if one of these were gone.
  for (const char* id : {"consumable_collector_orb", "consumable_stats_refresher_orb",
                         "consumable_items_refresher_orb", "consumable_spells_refresher_orb"}) {
    EXPECT_TRUE(database.has(id)) << id;
  }
  for (const auto& consumable : entities.get_consumables_data()) {
    SCOPED_TRACE(consumable->id());
    EXPECT_TRUE(consumable->has("cost") && consumable->has("icon"));
    expect_text(consumable->text("label"));
    expect_text(consumable->text("description"), consumable->data());
    expect_text(consumable->text("toast_used"), consumable->data());
    for (const auto& [key, value] : consumable->data().items()) {
      EXPECT_TRUE(kRecordKeys.contains(key) || Stats::stat_key(key)) << key;
    }
    if (consumable->has("modifier_duration")) {
      // A consumable with a duration must also say whether it stacks, and as true or false, not as
      // 0 or 1.
      EXPECT_TRUE(consumable->get("stack").is_boolean());
    }
  }
}

TEST_F(ShippedCatalogue, TheMageNamesOnlyStatsFields) {
  const Value* mage = database.get("char_mage");
  // Fatal, because the loop below dereferences the pointer.
  ASSERT_NE(mage, nullptr);
  Stats stats;
  for (const auto& [key, value] : (*mage)["stats"].items()) {
    EXPECT_TRUE(stats.has_property(key)) << key;
    EXPECT_TRUE(value.is_number()) << key;
  }
}

}  // namespace
}  // namespace game
