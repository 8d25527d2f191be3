#include "src/core/persistent.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/encrypted_file.h"
#include "engine/io/json.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

using PersistentTest = GameFixture;

void write_save_text(const std::filesystem::path& path, const std::string& text,
                     std::string_view pass = Persistent::default_pass_phrase()) {
  ASSERT_TRUE(engine::write_encrypted(path, text, pass));
}

engine::Value one_slot(int level) {
  return {{"version", 1}, {"slots", {{"0", {{"player", {{"level", level}}}}}}}};
}

TEST_F(PersistentTest, NoFileIsNoSavedData) {
  Persistent p;
  EXPECT_FALSE(p.load_data());
  EXPECT_EQ(p.data, Persistent::empty_data());
}

TEST_F(PersistentTest, SlotsAreKeyedByTextAndMadeFromTheTemplate) {
  Persistent p;
  EXPECT_EQ(p.get_data("player.level", 7), 7);  // no slot yet
  p.set_current_slot(2);
  ASSERT_TRUE(p.set_data("player.level", 1));
  ASSERT_TRUE(p.set_data("player.stats.strength", 3));  // made on the way
  EXPECT_TRUE(p.data["slots"].contains("2"));
  EXPECT_EQ(p.get_data("player.level"), 1);
  EXPECT_EQ(p.get_data("player.coins", 5), 5);  // null in the template
  EXPECT_EQ(p.get_slot_data(2)["game"]["wave_index"], nullptr);
  EXPECT_EQ(p.get_slot_data(2)["player"]["stats"]["strength"], 3);
  EXPECT_TRUE(p.get_slot_data(0).is_null());
  p.remove_slot(2);
  EXPECT_TRUE(p.get_slot_data(2).is_null());
}

TEST_F(PersistentTest, ASavedFileLoadsBackWhole) {
  Persistent p;
  p.set_current_slot(0);
  p.set_data("game.difficulty", 2);
  p.set_data("player.spells", engine::Value::array({{{"id", "light_ball"}, {"level", 3}}}));
  ASSERT_TRUE(p.save_data());

  Persistent loaded;
  ASSERT_TRUE(loaded.load_data());
  EXPECT_EQ(loaded.data, p.data);
  EXPECT_EQ(engine::to_json_text(loaded.data), engine::to_json_text(p.data));  // key order kept
}

TEST_F(PersistentTest, VersionDecidesWhetherAFileCounts) {
  struct Case {
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {R"({"version": 0, "slots": {"0": {}}})", false},
      {R"({"version": -1, "slots": {}})", false},
      {R"({"slots": {"0": {}}})", false},
      {R"({"version": "1", "slots": {}})", false},
      {R"({"version": 1, "slots": {"3": {}}})", true},
      {R"({"version": 2, "slots": {"1": {}}, "future": true})", true},
      {R"({"version": 1.5})", true},
  };
  for (const Case& c : cases) {
    write_save_text(Persistent::file_path(), c.text);
    Persistent p;
    EXPECT_EQ(p.load_data(), c.accepted) << c.text;
    EXPECT_EQ(p.data, c.accepted ? *engine::parse_json(c.text) : Persistent::empty_data()) << c.text;
  }
}

TEST_F(PersistentTest, BadFilesAreNoSavedDataAndLeaveMemoryAlone) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const std::filesystem::path file = Persistent::file_path();
  const auto good_bytes = [&] {
    write_save_text(file, one_slot(9).dump());
    return *engine::read_file(file);
  };
  const Case cases[] = {
      {"empty file", [&] { engine::write_file_atomic(file, ""); }},
      {"plain JSON", [&] { engine::write_file_atomic(file, one_slot(9).dump()); }},
      {"truncated",
       [&] {
         std::string b = good_bytes();
         engine::write_file_atomic(file, b.substr(0, b.size() / 2));
       }},
      {"one byte changed",
       [&] {
         std::string b = good_bytes();
         b[b.size() - 20] ^= 1;
         engine::write_file_atomic(file, b);
       }},
      {"another pass phrase", [&] { write_save_text(file, one_slot(9).dump(), "0000000000000000"); }},
      {"not JSON inside", [&] { write_save_text(file, "{\"version\": 1,"); }},
      {"a list inside", [&] { write_save_text(file, "[1, 2]"); }},
      {"an empty object", [&] { write_save_text(file, "{}"); }},
      {"a folder", [&] { std::filesystem::create_directories(file); }},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(file);
    c.make();
    engine::ErrorCapture errors;
    Persistent p;
    p.set_data("player.level", 4);
    const engine::Value before = p.data;
    EXPECT_FALSE(p.load_data()) << c.what;
    EXPECT_EQ(p.data, before) << c.what;
  }
}

TEST_F(PersistentTest, TheLastGoodFileIsKeptAndUsedWhenTheMainOneIsDamaged) {
  Persistent p;
  p.set_data("player.level", 1);
  ASSERT_TRUE(p.save_data());  // first file: nothing to back up yet
  EXPECT_FALSE(engine::file_exists(Persistent::backup_path()));
  p.set_data("player.level", 2);
  ASSERT_TRUE(p.save_data());  // level 1 becomes the backup

  engine::write_file_atomic(Persistent::file_path(), "damaged");
  {
    engine::ErrorCapture errors;
    Persistent loaded;
    ASSERT_TRUE(loaded.load_data());
    EXPECT_EQ(loaded.get_data("player.level"), 1);
    EXPECT_TRUE(errors.contains("Cannot read the save file, using its backup"));

    // Saving over the damaged file keeps the good backup.
    loaded.set_data("player.level", 3);
    ASSERT_TRUE(loaded.save_data());
  }
  Persistent backup;
  std::filesystem::rename(Persistent::backup_path(), Persistent::file_path());
  ASSERT_TRUE(backup.load_data());
  EXPECT_EQ(backup.get_data("player.level"), 1);
}

TEST_F(PersistentTest, AnOldVersionDoesNotCallForTheBackup) {
  write_save_text(Persistent::backup_path(), one_slot(5).dump());
  write_save_text(Persistent::file_path(), R"({"version": 0})");
  Persistent p;
  EXPECT_FALSE(p.load_data());
}

TEST_F(PersistentTest, AFailedWriteIsReportedAndKeepsTheNewValuesInMemory) {
  Persistent p;
  p.set_data("player.level", 1);
  ASSERT_TRUE(p.save_data());
  std::filesystem::remove(Persistent::file_path());
  std::filesystem::create_directories(Persistent::file_path() / "blocked");
  p.set_data("player.level", 2);
  engine::ErrorCapture errors;
  EXPECT_FALSE(p.save_data());
  EXPECT_TRUE(errors.contains("Cannot save the game"));
  EXPECT_EQ(p.get_data("player.level"), 2);
}

}  // namespace
}  // namespace game::test
