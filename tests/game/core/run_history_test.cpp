/*
 * Feeds finished runs to RunHistory and checks the bests, the list of recent runs and the file
 * they are kept in. An entry passes checked_entry() before it is added, and add() compares it with
 * the bests of its difficulty and writes the names of the beaten ones back into it. Saving keeps a
 * backup, and load() tells by its state whether the history came from the main file, the backup or
 * neither. Files with wrong content are refused whole, which leaves the history empty unless the
 * backup is good.
 */
#include "src/core/run_history.h"

#include <gtest/gtest.h>

#include "engine/io/atomic_file.h"
#include "engine/io/json.h"
#include "src/core/replay_store.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

using RunHistoryTest = GameFixture;

// Gives an entry within all bounds. new_bests, game_speed and replay are left out, so a test that
// needs them sets them itself.
engine::Value run(int difficulty, int wave, int time, int kills) {
  return {{"date", "2027-01-02 15:30"},
          {"difficulty", difficulty},
          {"wave", wave},
          {"time", time},
          {"kills", kills},
          {"level", 4},
          {"spell_damage", {{"light_ball", 120.5}, {"ice_ball", 40}}},
          {"kill_line", {3, 9, 20}},
          {"kill_step", 5}};
}

TEST_F(RunHistoryTest, EachDifficultyKeepsItsOwnBestsAndARunSaysWhichItBeat) {
  struct Case {
    int difficulty, wave, time, kills;
    std::vector<std::string> beaten;
  };
  // The cases build on each other. After the second, difficulty 1 stands at wave 5, time 200 and
  // 50 kills; the fourth has only wave 2 but beats the time with 300 and the kills with 90. Time
  // counts as better when longer.
  const Case cases[] = {
      // The first run of a difficulty sets its bests without beating anything.
      {1, 3, 200, 50, {}},
      {1, 5, 150, 50, {"wave"}},
      // Equal is not better.
      {1, 5, 200, 50, {}},
      {1, 2, 300, 90, {"time", "kills"}},
      // Another difficulty starts from nothing.
      {2, 1, 60, 10, {}},
      {1, 6, 301, 91, {"wave", "time", "kills"}},
  };
  RunHistory history;
  for (const Case& c : cases) {
    // A variable and not a temporary, because add() writes new_bests into it.
    engine::Value entry = run(c.difficulty, c.wave, c.time, c.kills);
    ASSERT_TRUE(history.add(entry));
    EXPECT_EQ(entry["new_bests"], engine::Value(c.beaten)) << c.difficulty << " " << c.wave;
  }
  // The last number counts the runs of the difficulty: five of the six cases have difficulty 1.
  EXPECT_EQ(history.bests(1), (RunBests{6, 301, 91, 5}));
  EXPECT_EQ(history.bests(2), (RunBests{1, 60, 10, 1}));
  EXPECT_EQ(history.bests(0), RunBests{});
  // The newest run comes first.
  EXPECT_EQ(history.runs().front()["wave"], 6);

  // Bests and runs come back from the file as they were.
  ASSERT_TRUE(history.save());
  RunHistory loaded;
  EXPECT_EQ(loaded.load(), RunHistory::LoadState::LOADED);
  EXPECT_EQ(loaded.bests(1), history.bests(1));
  EXPECT_EQ(loaded.runs(), history.runs());
}

TEST_F(RunHistoryTest, OnlyTheLastRunsAreKeptButTheirBestsStay) {
  RunHistory history;
  engine::Value best = run(0, 40, 900, 700);
  ASSERT_TRUE(history.add(best));
  // With the best run before them, MAX_RUNS + 6 runs are added, so that one and the first five of
  // the loop drop out. The last time added is MAX_RUNS + 4, which must be at the front.
  for (int i = 0; i < int(RunHistory::MAX_RUNS) + 5; ++i) {
    engine::Value entry = run(0, 1, i, 1);
    ASSERT_TRUE(history.add(entry));
  }
  ASSERT_EQ(history.runs().size(), RunHistory::MAX_RUNS);
  EXPECT_EQ(history.runs().front()["time"], int(RunHistory::MAX_RUNS) + 4);
  // The run that reached wave 40 is no longer in the list, so the bests cannot be worked out from
  // the runs and have to be kept apart.
  EXPECT_EQ(history.bests(0).wave, 40);
  ASSERT_TRUE(history.save());
  // load() refuses a larger file, so a full history must stay within the limit or it could not be
  // read back.
  EXPECT_LE(engine::read_file(RunHistory::file_path())->size(), RunHistory::MAX_FILE_BYTES);
}

TEST_F(RunHistoryTest, EntriesOutOfBoundsAreRefused) {
  // Changes one field of a good entry, so that a refusal can only come from that field.
  const auto with = [](const char* key, const engine::Value& value) {
    engine::Value entry = run(0, 1, 1, 1);
    entry[key] = value;
    return entry;
  };
  // Difficulties run from 0 to 2, so 3 is just past the end. A replay has to be a bare file name:
  // "replay_../../x.wbreplay" begins and ends as it should, yet would lead out of the replay
  // folder.
  const engine::Value bad[] = {
      with("difficulty", 3),
      with("wave", -1),
      with("time", 1.5),
      with("kills", "9"),
      with("kill_step", 0),
      with("date", "[color=red]x"),
      with("spell_damage", {{"../etc", 1}}),
      with("spell_damage", {{"light_ball", -5}}),
      with("kill_line", engine::Value::array({1, {2}})),
      with("kill_line", std::vector<int>(RunHistory::MAX_KILL_POINTS + 1, 1)),
      with("new_bests", {"coins"}),
      with("game_speed", 40),
      with("game_speed", 110),
      with("replay", 5),
      with("replay", "../persistent.data"),
      with("replay", "replay_../../x.wbreplay"),
      with("replay", "replay_2027-01-02_15-30-00_00.wbreplay/x.wbreplay"),
      with("replay", "replay_2027.txt"),
  };
  RunHistory history;
  for (const engine::Value& entry : bad) {
    EXPECT_FALSE(RunHistory::checked_entry(entry)) << entry.dump();
    engine::Value copy = entry;
    EXPECT_FALSE(history.add(copy)) << entry.dump();
  }
  EXPECT_TRUE(history.runs().empty());
  // Unknown fields are dropped, not trusted.
  const std::optional<engine::Value> kept = RunHistory::checked_entry(with("script", "rm -rf"));
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->contains("script"));
}

TEST_F(RunHistoryTest, ARunKeepsItsGameSpeedAndItsReplayWhileTheReplayFolderHasIt) {
  // Runs from before the game speed was kept ran at full speed, and have no replay.
  const std::optional<engine::Value> old = RunHistory::checked_entry(run(1, 2, 3, 4));
  ASSERT_TRUE(old);
  EXPECT_EQ((*old)["game_speed"], 100);
  EXPECT_TRUE(RunHistory::replay_path(*old).empty());

  engine::Value entry = run(1, 2, 3, 4);
  entry["game_speed"] = 70;
  entry["replay"] = "replay_2027-01-02_15-30-00_00.wbreplay";
  RunHistory history;
  ASSERT_TRUE(history.add(entry));
  ASSERT_TRUE(history.save());
  RunHistory loaded;
  ASSERT_EQ(loaded.load(), RunHistory::LoadState::LOADED);
  const engine::Value& kept = loaded.runs().front();
  EXPECT_EQ(kept["game_speed"], 70);
  EXPECT_EQ(kept["replay"], entry["replay"]);

  // The button to watch it shows only while the file is there.
  EXPECT_TRUE(RunHistory::replay_path(kept).empty());
  const std::filesystem::path file = replay_store::folder() / "replay_2027-01-02_15-30-00_00.wbreplay";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(engine::write_file_atomic(file, "recorded"));
  // The same entry had no path before the file was written and has none after its removal, so the
  // disk is looked at on each call.
  EXPECT_EQ(RunHistory::replay_path(kept), file);
  ASSERT_TRUE(engine::remove_file(file));
  EXPECT_TRUE(RunHistory::replay_path(kept).empty());
}

TEST_F(RunHistoryTest, ADamagedOrHostileFileIsRefusedAndTheBackupTakesItsPlace) {
  RunHistory good;
  engine::Value entry = run(2, 7, 100, 30);
  ASSERT_TRUE(good.add(entry));
  ASSERT_TRUE(good.save());
  const std::string good_bytes = *engine::read_file(RunHistory::file_path());

  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  std::string huge = good_bytes;
  // Padding by the whole limit takes the file over it, whatever the size of good_bytes.
  huge.insert(huge.size() - 1, std::string(RunHistory::MAX_FILE_BYTES, ' '));
  // The last file has good bests and a single run with only a date; that one run is enough to
  // refuse the whole file.
  const std::string files[] = {
      "",
      "not json at all",
      good_bytes.substr(0, good_bytes.size() / 2),
      deep,
      huge,
      R"({"version": 2, "bests": [{}, {}, {}], "runs": []})",
      R"({"version": 1, "bests": [], "runs": []})",
      R"({"version": 1, "bests": [{"wave": 1e300, "time": 0, "kills": 0, "runs": 1},)"
      R"( {"wave": 0, "time": 0, "kills": 0, "runs": 0}, {"wave": 0, "time": 0, "kills": 0, "runs": 0}], "runs": []})",
      R"({"version": 1, "bests": [{"wave": 0, "time": 0, "kills": 0, "runs": 0},)"
      R"( {"wave": 0, "time": 0, "kills": 0, "runs": 0}, {"wave": 0, "time": 0, "kills": 0, "runs": 0}],)"
      R"( "runs": [{"date": "x"}]})",
  };
  for (const std::string& bytes : files) {
    // Cut short so that a failure does not print the 200000 brackets or the padded file.
    const std::string what = bytes.substr(0, 60);
    ASSERT_TRUE(engine::write_file_atomic(RunHistory::file_path(), bytes));
    // The round before left a good backup, which would turn the expected REFUSED into FROM_BACKUP.
    ASSERT_TRUE(engine::remove_file(RunHistory::backup_path()));
    RunHistory alone;
    EXPECT_EQ(alone.load(), RunHistory::LoadState::REFUSED) << what;
    EXPECT_TRUE(alone.runs().empty()) << what;
    EXPECT_EQ(alone.bests(2), RunBests{}) << what;

    // With a good backup the history is the backup's; the next save keeps that backup.
    ASSERT_TRUE(engine::write_file_atomic(RunHistory::backup_path(), good_bytes));
    RunHistory backed;
    EXPECT_EQ(backed.load(), RunHistory::LoadState::FROM_BACKUP) << what;
    EXPECT_EQ(backed.runs(), good.runs()) << what;
    ASSERT_TRUE(backed.save());
    EXPECT_EQ(engine::read_file(RunHistory::backup_path()), good_bytes) << what;
  }
  // Deleting both loses only the history.
  ASSERT_TRUE(engine::remove_file(RunHistory::file_path()));
  ASSERT_TRUE(engine::remove_file(RunHistory::backup_path()));
  RunHistory none;
  EXPECT_EQ(none.load(), RunHistory::LoadState::MISSING);
}

}  // namespace
}  // namespace game::test
