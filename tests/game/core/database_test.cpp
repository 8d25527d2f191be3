#include "src/core/database.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(TEST_FIXTURES_DIR) / "content";

// The fixtures' scenes: every path below "fixture/spell_" exists.
bool fixture_scene(std::string_view path) {
  return path.starts_with("fixture/spell_");
}

std::vector<std::string> ids(const std::vector<const engine::Value*>& records) {
  std::vector<std::string> out;
  for (const engine::Value* r : records) out.push_back((*r)["id"]);
  return out;
}

TEST(Database, LoadsEveryKindAndListsByPrefixInLoadOrder) {
  engine::ErrorCapture errors;
  Database database(fixture_scene);
  ASSERT_TRUE(database.load(kFixtures / "good" / "src"));
  EXPECT_TRUE(errors.errors().empty());

  // A spell placed below src/items is a spell; only ".json" files count, nested ones too.
  EXPECT_EQ(ids(database.get_spells()), (std::vector<std::string>{"spell_a", "spell_b", "spell_c"}));
  EXPECT_EQ(ids(database.get_items()), (std::vector<std::string>{"item_boots", "item_ring"}));
  EXPECT_EQ(ids(database.get_consumables()),
            (std::vector<std::string>{"consumable_orb", "consumable_potion"}));
  EXPECT_EQ(ids(database.get_enemies()), (std::vector<std::string>{"enemy_bat"}));
  EXPECT_TRUE(database.has("char_hero"));
  EXPECT_FALSE(database.has("item_ignored"));

  // The later file with the same id replaced the earlier one.
  EXPECT_EQ((*database.get("item_boots"))["cost"], 99);
  // Resolved fields keep the checked names.
  EXPECT_EQ((*database.get("spell_a"))["scene"], "fixture/spell_a");
  EXPECT_EQ((*database.get("spell_a"))["icon"], "assets/icon.png");
  EXPECT_TRUE(fs::is_regular_file(database.game_root() / "assets/icon.png"));
}

TEST(Database, SharedRecordsAndDuplicates) {
  Database database(fixture_scene);
  ASSERT_TRUE(database.load(kFixtures / "good" / "src/"));         // a trailing slash is fine
  EXPECT_EQ(database.get("item_boots"), database.get_items()[0]);  // the same record, not a copy
  EXPECT_EQ(database.get("item_nope"), nullptr);

  std::optional<engine::Value> copy = database.get_duplicate("item_boots");
  ASSERT_TRUE(copy);
  (*copy)["cost"] = 1;
  EXPECT_EQ((*database.get("item_boots"))["cost"], 99);

  engine::ErrorCapture errors;
  EXPECT_FALSE(database.get_duplicate("item_nope"));
  EXPECT_TRUE(errors.contains("ERROR: not found database item with id item_nope"));
}

TEST(Database, BadContentIsLoggedWithItsFileAndLeftOut) {
  engine::ErrorCapture errors;
  Database database(fixture_scene);
  EXPECT_FALSE(database.load(kFixtures / "bad" / "src"));

  struct Case {
    const char* message;  // the fixed text
    const char* value;    // and where it came from
  };
  const Case cases[] = {
      {"Invalid JSON: ", "broken.json"},
      {"Content record without id: ", "no_id.json"},
      {"Content file is not a JSON object: ", "list.json"},
      {"Invalid record class: src/classes/nope_data", "unknown_class.json"},
      {"Invalid icon path: assets/missing.png", "missing_icon.json"},
      // A name longer than the file system allows makes the check fail, not throw.
      {"Invalid icon path: assets/nnnn", "long_icon.json"},
      {"Invalid scene path: fixture/no_such_scene", "unknown_scene.json"},
      {"Invalid content id: weapon_sword", "bad_prefix.json"},
      {"Content value out of range (not finite or beyond 1000000): stats.move_speed", "char_fast.json"},
      {"Content value out of range (not finite or beyond 1000000): upgrades.1.armor", "huge_upgrade.json"},
      {"An error occurred when trying to access the path.", "consumables"},
      {"An error occurred when trying to access the path.", "enemies"},
  };
  for (const Case& c : cases) {
    bool found = std::any_of(errors.errors().begin(), errors.errors().end(), [&](const std::string& e) {
      return e.find(c.message) != std::string::npos && e.find(c.value) != std::string::npos;
    });
    EXPECT_TRUE(found) << c.message << " ... " << c.value;
  }
  EXPECT_EQ(errors.errors().size(), std::size(cases));

  // Loading went on: the good records are there, the faulty ones are not.
  EXPECT_TRUE(database.has("char_hero"));
  EXPECT_TRUE(database.has("item_good"));
  for (const char* id : {"item_broken", "item_in_list", "item_unknown_class", "item_missing_icon",
                         "item_long_icon", "spell_unknown_scene", "weapon_sword", "char_fast", "item_huge"}) {
    EXPECT_FALSE(database.has(id)) << id;
  }
}

TEST(Database, MissingRootIsReportedPerDirectory) {
  engine::ErrorCapture errors;
  Database database(fixture_scene);
  EXPECT_FALSE(database.load(kFixtures / "no_such_folder" / "src"));
  EXPECT_EQ(errors.errors().size(), 5u);
  EXPECT_TRUE(database.get_spells().empty());
}

// The content the game ships must load without a single error. Kinds whose folder
// does not exist yet may only report that.
TEST(ShippedContent, LoadsWithoutErrors) {
  const fs::path src = fs::path(GAME_SOURCE_DIR) / "src";
  engine::ErrorCapture errors;
  Database database;
  database.load(src);
  size_t missing_folders = 0;
  for (const char* dir : {"chars", "spells", "items", "consumables", "enemies"}) {
    if (!fs::is_directory(src / dir)) ++missing_folders;
  }
  for (const std::string& e : errors.errors()) {
    if (e.starts_with("An error occurred when trying to access the path.")) continue;
    ADD_FAILURE() << e;
  }
  EXPECT_EQ(errors.errors().size(), missing_folders);
  EXPECT_TRUE(database.has("char_mage"));
}

}  // namespace
}  // namespace game
