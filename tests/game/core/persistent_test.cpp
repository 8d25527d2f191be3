/*
 * Puts save files on disk in good, damaged and out-of-range forms and checks what Persistent
 * loads, keeps in memory, sets aside and reports. A load tries the main file first and then its
 * backup; a file it cannot use is renamed out of the way, and the player's message waits in
 * take_notices(). A save turns a readable main file into the backup before replacing it. The tests
 * share one user folder through the fixture's paths, so loops over several files clear what the
 * round before left there.
 */
#include "src/core/persistent.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/background_writes.h"
#include "engine/io/encrypted_file.h"
#include "engine/io/json.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

using PersistentTest = GameFixture;

// ASSERT_TRUE leaves only this helper when it fails; the calling test runs on with the failure
// recorded.
void write_save_text(const std::filesystem::path& path, const std::string& text,
                     std::string_view pass = Persistent::default_pass_phrase()) {
  ASSERT_TRUE(engine::write_encrypted(path, text, pass));
}

// Files moved out of the way as "persistent.data.unreadable-<time>" (or the backup's).
std::vector<std::filesystem::path> set_aside_files() {
  std::vector<std::filesystem::path> found;
  // Throws if the user folder is missing, so a test that wipes the folder has to create it again
  // before calling this.
  for (const auto& entry : std::filesystem::directory_iterator(Persistent::file_path().parent_path())) {
    if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
      found.push_back(entry.path());
  }
  return found;
}

// A small file that still loads: version 1 and slot "0" with nothing but a player level. The slot
// has no game part, which a load accepts.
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
  // Slot 0 was never made; asking for it gives null and does not create it from the template.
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
  // The version has to be a whole number of at least 1: 0, -1, 1.5, the text "1" and a missing
  // version are refused. A higher version such as 2 is taken, with its unknown "future" key kept
  // in the data.
  const Case cases[] = {
      {R"({"version": 0, "slots": {"0": {}}})", false},
      {R"({"version": -1, "slots": {}})", false},
      {R"({"slots": {"0": {}}})", false},
      {R"({"version": "1", "slots": {}})", false},
      {R"({"version": 1, "slots": {"3": {}}})", true},
      {R"({"version": 2, "slots": {"1": {}}, "future": true})", true},
      {R"({"version": 1.5, "slots": {}})", false},
  };
  for (const Case& c : cases) {
    engine::ErrorCapture errors;
    write_save_text(Persistent::file_path(), c.text);
    Persistent p;
    EXPECT_EQ(p.load_data(), c.accepted) << c.text;
    EXPECT_EQ(p.data, c.accepted ? *engine::parse_json(c.text) : Persistent::empty_data()) << c.text;
    // A refused file has already been moved aside by the load; remove() does not mind that the
    // path is empty then.
    std::filesystem::remove(Persistent::file_path());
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
         // Flips the lowest bit of one byte near the end. The load has to notice even this, and
         // not go on with slightly different data.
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
    // Level 4 differs from the 9 in the files and from empty data, so a failed load that resets or
    // partly fills the memory shows up in the comparison below.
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
    // Level 2 was only in the main file that is now damaged, so the load goes one save back.
    EXPECT_EQ(loaded.get_data("player.level"), 1);
    EXPECT_TRUE(errors.contains("Cannot read the save file, using its backup"));

    // Saving over the damaged file keeps the good backup.
    loaded.set_data("player.level", 3);
    ASSERT_TRUE(loaded.save_data());
  }
  Persistent backup;
  // A load turns to the backup only when the main file fails, so the backup is moved over the main
  // file, replacing the level 3 save, to be read directly.
  std::filesystem::rename(Persistent::backup_path(), Persistent::file_path());
  ASSERT_TRUE(backup.load_data());
  EXPECT_EQ(backup.get_data("player.level"), 1);
}

// Files that decrypt and parse but would crash or corrupt the game if it took them.
TEST_F(PersistentTest, HostileSavesAreRefusedBeforeTheGameSeesThem) {
  // Wraps a game and a player part as slot "0" of a version 1 file, so that a case is wrong only
  // in the place its name tells.
  const auto slot = [](const engine::Value& game, const engine::Value& player = engine::Value::object()) {
    return engine::Value{{"version", 1}, {"slots", {{"0", {{"game", game}, {"player", player}}}}}}.dump();
  };
  // The brackets balance, so this is valid JSON nested 200000 deep. Code that calls itself once
  // per level could run out of stack on it.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  struct Case {
    std::string what;
    std::string text;
    bool accepted;
  };
  // Numbers have to be whole and within their range, not just numbers: 2147483648 is one more than
  // a 32-bit int can hold, and 2.5 would lose its half in a conversion. Unknown keys beside the
  // known ones are accepted, so a file from a newer build still loads.
  const Case cases[] = {
      {"a saved run",
       slot({{"wave_index", 4}, {"log_data", {{"spell_damage", {{"light_ball", 12.5}}}}}},
            {{"level", 3}, {"spells", {{{"id", "light_ball"}, {"level", 2}}}}, {"stats", {{"luck", 2}}}}),
       true},
      {"a fresh slot, all null",
       engine::Value{{"version", 1}, {"slots", {{"1", Persistent::slot_template()}}}}.dump(), true},
      {"unknown keys of a newer build",
       slot({{"wave_index", 1}, {"mode", "endless"}}, {{"pet", {{"id", 1}}}}), true},
      {"negative wave", slot({{"wave_index", -1}}), false},
      {"huge wave", slot({{"wave_index", 1e9}}), false},
      {"wave past int", slot({{"wave_index", 2147483648.0}}), false},
      {"wave 1e308", slot({{"wave_index", 1e308}}), false},
      {"half a wave", slot({{"wave_index", 2.5}}), false},
      {"wave as text", slot({{"wave_index", "3"}}), false},
      {"run log entry of the wrong type", slot({{"log_data", {{"spell_damage", 5}}}}), false},
      {"run log damage as text", slot({{"log_data", {{"spell_damage", {{"light_ball", "a lot"}}}}}}), false},
      {"level 1e308", slot(engine::Value::object(), {{"level", 1e308}}), false},
      {"level 0", slot(engine::Value::object(), {{"level", 0}}), false},
      {"coins 1e308", slot(engine::Value::object(), {{"coins", 1e308}}), false},
      {"spell level as text",
       slot(engine::Value::object(), {{"spells", {{{"id", "light_ball"}, {"level", "3"}}}}}), false},
      {"spell without id", slot(engine::Value::object(), {{"spells", {{{"level", 3}}}}}), false},
      {"a stat that is no attribute", slot(engine::Value::object(), {{"stats", {{"move_speed", 1e308}}}}),
       false},
      {"game as a number", slot(7), false},
      {"slot key not a number", R"({"version": 1, "slots": {"zero": {}}})", false},
      {"slots as a list", R"({"version": 1, "slots": []})", false},
      {"no slots at all", R"({"version": 1})", true},
      {"deep nesting in another slot", R"({"version": 1, "slots": {"0": {}, "1": {"x": )" + deep + "}}}",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the whole folder and not just the save file, because the count of set-aside files
    // below must include only this case's.
    std::filesystem::remove_all(user_dir.path());
    std::filesystem::create_directories(user_dir.path());
    write_save_text(Persistent::file_path(), c.text);
    engine::ErrorCapture errors;
    Persistent p;
    ASSERT_EQ(p.load_data(), c.accepted);
    // An accepted file stays where it is; a refused one has left its path by the time load_data()
    // returns.
    EXPECT_EQ(engine::file_exists(Persistent::file_path()), c.accepted);
    if (c.accepted) {
      // This holds for the file without slots too, so the load has to put an object there for
      // later code to rely on.
      EXPECT_TRUE(p.data["slots"].is_object());
      EXPECT_TRUE(p.take_notices().empty());
      continue;
    }
    EXPECT_TRUE(errors.contains("Cannot use the save file"));
    EXPECT_EQ(p.take_notices(), std::vector<std::string>{Persistent::SAVE_UNREADABLE});
    EXPECT_EQ(p.data, Persistent::empty_data());
    // Kept aside, and a save afterwards starts a new file beside it.
    ASSERT_TRUE(p.save_data());
    // Still one: the save found no file at the main path, so it had nothing more to set aside.
    EXPECT_EQ(set_aside_files().size(), 1u);
    Persistent again;
    EXPECT_TRUE(again.load_data());
  }
}

TEST_F(PersistentTest, AnyUnusableMainFileCallsForTheBackup) {
  // These texts are encrypted properly by write_save_text(), so it is their content that gets them
  // refused, not a failed decryption.
  for (const char* main :
       {R"({"version": 0})", R"({"version": "1", "slots": {}})", R"({"slots": {}})", "garbage"}) {
    SCOPED_TRACE(main);
    std::filesystem::remove_all(user_dir.path());
    std::filesystem::create_directories(user_dir.path());
    write_save_text(Persistent::backup_path(), one_slot(5).dump());
    write_save_text(Persistent::file_path(), main);
    engine::ErrorCapture errors;
    Persistent p;
    ASSERT_TRUE(p.load_data());
    EXPECT_EQ(p.get_data("player.level"), 5);
    // The notice tells of the backup only; the player is not also told that the save was
    // unreadable.
    EXPECT_EQ(p.take_notices(), std::vector<std::string>{Persistent::SAVE_BACKUP_USED});
    EXPECT_EQ(set_aside_files().size(), 1u);
  }
}

TEST_F(PersistentTest, AnUnusableBackupIsKeptAsideTooAndTheLoadStartsFresh) {
  engine::write_file_atomic(Persistent::file_path(), "damaged");
  // The two files fail in different ways: the main one does not decrypt, while the backup decrypts
  // but has version 0.
  write_save_text(Persistent::backup_path(), R"({"version": 0})");
  engine::ErrorCapture errors;
  Persistent p;
  EXPECT_FALSE(p.load_data());
  // Two bad files give one notice, not one each.
  EXPECT_EQ(p.take_notices(), std::vector<std::string>{Persistent::SAVE_UNREADABLE});
  EXPECT_EQ(set_aside_files().size(), 2u);
  EXPECT_TRUE(p.take_notices().empty());  // told once
}

TEST_F(PersistentTest, AFileDamagedAfterTheLoadIsNotWrittenOver) {
  Persistent p;
  p.set_data("player.level", 2);
  ASSERT_TRUE(p.save_data());
  engine::write_file_atomic(Persistent::file_path(), "damaged later");
  engine::ErrorCapture errors;
  // The save looks at the file on disk before replacing it. Finding it damaged, it moves it aside
  // with its bytes intact and still succeeds.
  ASSERT_TRUE(p.save_data());
  const std::vector<std::filesystem::path> aside = set_aside_files();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(engine::read_file(aside[0]), "damaged later");
}

TEST_F(PersistentTest, TemporariesOfSavesKilledMidwayAreRemovedAtStart) {
  // The clean-up belongs to the start of the game, so the services are dropped first and start()
  // brings them up again once the leftover files are in place.
  services.reset();
  for (const char* name : {"persistent.data.tmp-a1b2c3", "persistent.data.tmp-zzzzzz",
                           "persistent.data.backup.tmp-000001", "settings.cfg.tmp-q"})
    ASSERT_TRUE(engine::write_file_atomic(user_dir.path() / name, "partial"));
  ASSERT_TRUE(engine::write_file_atomic(user_dir.path() / "notes.tmp-1", "not the game's"));
  start();
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(user_dir.path()))
    left.push_back(entry.path().filename().string());
  // notes.tmp-1 has the same ".tmp-" part but does not begin with the name of a game file, so it
  // must stay. The comparison also shows that starting writes no file of its own here.
  EXPECT_EQ(left, std::vector<std::string>{"notes.tmp-1"});
}

TEST_F(PersistentTest, DataWithoutSlotsAnswersNoSlot) {
  Persistent p;
  // Replaces the data whole, so there is no "slots" key; lookups must answer null or the default
  // instead of failing on it.
  p.data = {{"version", 1}};
  EXPECT_TRUE(p.get_slot_data(0).is_null());
  EXPECT_EQ(p.get_data("player.level", 7), 7);
}

TEST_F(PersistentTest, AFailedWriteIsReportedAndKeepsTheNewValuesInMemory) {
  Persistent p;
  p.set_data("player.level", 1);
  ASSERT_TRUE(p.save_data());
  std::filesystem::remove(Persistent::file_path());
  // A folder with something in it stands where the file belongs. Neither renaming a file over it
  // nor a plain remove can clear it, so the write has to fail.
  std::filesystem::create_directories(Persistent::file_path() / "blocked");
  p.set_data("player.level", 2);
  engine::ErrorCapture errors;
  EXPECT_FALSE(p.save_data());
  EXPECT_TRUE(errors.contains("Cannot save the game"));
  EXPECT_EQ(p.take_notices(), std::vector<std::string>{Persistent::SAVE_FAILED});
  EXPECT_EQ(p.get_data("player.level"), 2);
}

// Saves written beside the frames: each one keeps the one before as its backup, and a
// failure is noticed once it has happened.
TEST_F(PersistentTest, BackgroundSavesKeepTheirOrderAndTellTheirFailuresLater) {
  engine::set_background_writes(true);
  Persistent p;
  for (int level = 1; level <= 3; ++level) {
    p.set_data("player.level", level);
    // True means only that the save was taken on. Whether it reached the disk is known later, as
    // the last part of this test shows.
    EXPECT_TRUE(p.save_data());
  }
  // Without this wait the load could read an older save or find no file yet.
  engine::wait_for_background_writes();
  Persistent loaded;
  ASSERT_TRUE(loaded.load_data());
  EXPECT_EQ(loaded.get_data("player.level"), 3);
  // After three saves the main file holds level 3 and the backup level 2; level 1 is gone. With
  // the main file removed, the load has to find the 2. Writes done out of order would leave other
  // numbers.
  std::filesystem::remove(Persistent::file_path());
  ASSERT_TRUE(loaded.load_data());  // from the backup
  EXPECT_EQ(loaded.get_data("player.level"), 2);
  EXPECT_EQ(loaded.take_notices(), std::vector<std::string>{Persistent::SAVE_BACKUP_USED});

  std::filesystem::create_directories(Persistent::file_path() / "blocked");
  p.set_data("player.level", 4);
  // Has to be in place before the save, as the error is logged while the write is carried out.
  engine::ErrorCapture errors;
  EXPECT_TRUE(p.save_data());
  // Switching back must finish the waiting write, because the next lines already expect its error
  // and its notice.
  engine::set_background_writes(false);
  EXPECT_TRUE(errors.contains("Cannot save the game"));
  EXPECT_EQ(p.take_notices(), std::vector<std::string>{Persistent::SAVE_FAILED});
}

}  // namespace
}  // namespace game::test
