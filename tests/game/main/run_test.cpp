/*
 * Plays whole headless runs through GameRun and checks what they leave behind: wave progress,
 * spent points, history entries, walking speed and saved slots. A test turns arguments into
 * options, calls start(), and then lets play() step frames until its condition holds. Results are
 * read from the live scene and, for saves and history, once more from disk through new objects.
 * The tree, the input and global() outlive a GameRun, so several tests start a second run on the
 * same ones.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/encrypted_file.h"
#include "engine/io/user_dir.h"
#include "src/core/global.h"
#include "src/core/persistent.h"
#include "src/core/run_history.h"
#include "src/core/save_validator.h"
#include "src/core/settings.h"
#include "src/enemies/target_base/target_base.h"
#include "src/main/game_run.h"
#include "src/main/main.h"
#include "src/player/base_caster.h"
#include "src/player/player.h"
#include "src/systems/mob/mob_system.h"
#include "src/systems/mob/waves_data.h"
#include "tests/game/main/run_fixture.h"

namespace game::test {
namespace {

// A headless run as the program plays it, frame by frame.
class RunTest : public RunFixture {
 protected:
  // Hides the base version to add a fixed seed, so that chance does not change from one test run
  // to the next; the base then adds the headless flag and the test's folder.
  CommandLine options(std::vector<std::string> args) {
    args.insert(args.end(), {"--seed", "5"});
    return RunFixture::options(std::move(args));
  }
  // Frames until `done` holds or `limit` frames have run; every enemy that spawns is
  // struck down at once, as a mage at full power would.
  bool play(GameRun& run, int limit, const std::function<bool()>& done, bool strike = true) {
    // The order within a frame matters: the tree steps, the run ends its frame, enemies fall, and
    // only then is done asked, so it sees that frame's deaths. Reaching the limit returns false; a
    // condition that is never true therefore plays an exact number of frames.
    for (int frame = 0; frame < limit; ++frame) {
      tree.step(engine::SceneTree::PHYSICS_DELTA);
      run.end_frame();
      if (strike) {
        for (engine::Node* enemy : tree.get_nodes_in_group("enemies")) {
          // Enemies still spawning are passed over and struck in a later frame, once they have
          // left that state.
          if (auto* body = dynamic_cast<TargetBase*>(enemy); body && body->state != STATES::SPAWNING)
            body->die();
        }
      }
      if (done()) return true;
    }
    return false;
  }
  int wave_index() const {
    auto* main = dynamic_cast<Main*>(tree.get_current_scene());
    // -1 stands for "not in the game scene" and matches no wave a test waits for.
    return main ? main->mob_system->wave_index : -1;
  }
};

TEST_F(RunTest, AWaveIsCompletedSavedAndContinued) {
  {
    // The block ends the first GameRun before the continuing one is made on the same tree.
    GameRun run(tree, input, options({"--difficulty", "easy", "--slot", "2", "--bot", "kite"}), false);
    std::string error;
    ASSERT_TRUE(run.start(error)) << error;
    ASSERT_TRUE(play(run, 60 * 90, [&] { return wave_index() == 1; }));
    const engine::Value summary = engine::Value::parse(run.summary_line(0));
    EXPECT_EQ(summary["wave_index"], 1);
    // Every enemy of the first plan was struck down.
    int first_wave = 0;
    const WavePlans plans = WavesData::load();  // held: a range over a temporary's member dangles
    for (const engine::Value& event : plans[0]["events"]) first_wave += event["data"]["size"].get<int>();
    // At least, not exactly: a kill outside the events of the first plan counts in the summary as
    // well.
    EXPECT_GE(summary["kills"].get<int>(), first_wave);
    EXPECT_EQ(summary["player_alive"], true);
  }
  // The slot on disk holds the completed wave.
  {
    engine::set_user_data_dir_override(dir.path());
    Persistent reread;
    ASSERT_TRUE(reread.load_data());
    reread.set_current_slot(2);
    EXPECT_EQ(reread.get_data("game.wave_index"), 1);
    EXPECT_EQ(reread.get_data("game.difficulty"), int(DIFFICULTIES::EASY));
  }
  GameRun run(tree, input, options({"--continue", "--slot", "2", "--bot", "idle"}), false);
  std::string error;
  ASSERT_TRUE(run.start(error)) << error;
  // Nothing has been played since start(), so the wave must already be restored by it.
  EXPECT_EQ(wave_index(), 1);
  EXPECT_EQ(global().session.difficulty, DIFFICULTIES::EASY);
  // The second wave is played from its first event.
  EXPECT_TRUE(play(
      run, 60 * 10, [&] { return !tree.get_nodes_in_group("enemies").empty(); }, false));
}

TEST_F(RunTest, TheBotSpendsItsPointsOnTheUpgradeScreenWithKeys) {
  GameRun run(tree, input, options({"--bot", "kite"}), false);
  std::string error;
  ASSERT_TRUE(run.start(error)) << error;
  // Looks the player up anew on each call, since it may be null in the first frames; the
  // conditions test it before use.
  const auto mage = [] { return Player::of(global().player); };
  ASSERT_TRUE(play(
      run, 60 * 5,
      [&] { return mage() && mage()->state != STATES::SPAWNING && mage()->get_spell("light_ball"); }, false));
  // The upgrade screen pauses the game, so waiting for zero points and no pause means the bot has
  // both spent them and closed the screen again.
  mage()->upgrade_points = 20;
  ASSERT_TRUE(play(
      run, 60 * 5, [&] { return mage()->upgrade_points == 0 && !tree.is_paused(); }, false));
  const BaseCaster* light_ball = mage()->get_spell("light_ball");
  EXPECT_EQ(light_ball->data->level(), 3);
}

TEST_F(RunTest, EachDeathAddsTheRunToTheHistoryWhichANewGameInTheSlotKeeps) {
  GameRun run(tree, input, options({"--difficulty", "hard", "--bot", "kite"}), false);
  std::string error;
  ASSERT_TRUE(run.start(error)) << error;
  Global& hub = global();
  // Two full steps of KILL_STEP give the kill line at least two entries, and a kill makes sure the
  // count compared below is not zero.
  ASSERT_TRUE(
      play(run, 60 * 30, [&] { return hub.time_ellapsed >= 2 * Global::KILL_STEP && hub.kills > 0; }));
  auto* mage = Player::of(hub.player);
  ASSERT_NE(mage, nullptr);
  // A known amount logged by hand, so the entry can be checked without depending on what the bot's
  // spells did.
  hub.log_spell_damage("ice_ball", 42.5);
  mage->die();
  tree.step(engine::SceneTree::PHYSICS_DELTA);

  engine::set_user_data_dir_override(dir.path());
  RunHistory history;
  ASSERT_EQ(history.load(), RunHistory::LoadState::LOADED);
  ASSERT_EQ(history.runs().size(), 1u);
  const engine::Value& entry = history.runs()[0];
  EXPECT_EQ(entry, hub.last_run);
  EXPECT_EQ(entry["difficulty"], int(DIFFICULTIES::HARD));
  EXPECT_EQ(entry["wave"], wave_index());
  EXPECT_EQ(entry["time"], hub.time_ellapsed);
  EXPECT_EQ(entry["kills"], hub.kills);
  EXPECT_EQ(entry["spell_damage"], hub.log_data["spell_damage"]);
  EXPECT_EQ(entry["spell_damage"]["ice_ball"], 42.5);
  // Only full steps count, by integer division: a run one second past two steps still has 2
  // entries.
  EXPECT_EQ(entry["kill_line"].size(), size_t(hub.time_ellapsed / Global::KILL_STEP));
  EXPECT_EQ(history.bests(int(DIFFICULTIES::HARD)),
            (RunBests{wave_index(), hub.time_ellapsed, hub.kills, 1}));

  // Clearing the slot for a new game must leave the history on disk as it was.
  hub.reset_current_slot();
  RunHistory after;
  ASSERT_EQ(after.load(), RunHistory::LoadState::LOADED);
  EXPECT_EQ(after.runs(), history.runs());

  // A longer second run on the same difficulty beats the first one's time and says so.
  const RunBests first = history.bests(int(DIFFICULTIES::HARD));
  GameRun again(tree, input, options({"--difficulty", "hard", "--bot", "kite"}), false);
  ASSERT_TRUE(again.start(error)) << error;
  // Strictly longer than the best so far, since an equal time would not surely be a new best.
  ASSERT_TRUE(play(again, 60 * 30, [&] { return global().time_ellapsed > first.time; }));
  Player::of(global().player)->die();
  tree.step(engine::SceneTree::PHYSICS_DELTA);
  engine::set_user_data_dir_override(dir.path());
  RunHistory both;
  ASSERT_EQ(both.load(), RunHistory::LoadState::LOADED);
  ASSERT_EQ(both.runs().size(), 2u);
  // The newest run comes first, so the entry of the first run has moved to index 1.
  EXPECT_EQ(both.runs()[0], global().last_run);
  EXPECT_EQ(both.runs()[1], entry);
  EXPECT_EQ(both.runs()[0]["time"], global().time_ellapsed);
  // Only "time" is sure to be beaten. Wave and kills depend on how the second run went, which is
  // why they are compared with the larger of both runs below.
  const engine::Value& beaten = both.runs()[0]["new_bests"];
  EXPECT_NE(std::find(beaten.begin(), beaten.end(), engine::Value("time")), beaten.end());
  const RunBests now = both.bests(int(DIFFICULTIES::HARD));
  EXPECT_EQ(now.time, global().time_ellapsed);
  EXPECT_EQ(now.wave, std::max(first.wave, wave_index()));
  EXPECT_EQ(now.kills, std::max(first.kills, global().kills));
  EXPECT_EQ(now.runs, 2);
}

TEST_F(RunTest, AtHalfSpeedTheMageWalksHalfAsFarEachWallSecond) {
  const auto walked = [&](int percent) {
    GameRun run(tree, input, options({"--difficulty", "normal"}), false);
    std::string error;
    EXPECT_TRUE(run.start(error)) << error;
    // Set after start(), so the speed in force while walking is the one asked for.
    settings().set_game_speed(percent);
    const auto mage = [] { return Player::of(global().player); };
    EXPECT_TRUE(play(run, 60 * 10, [&] { return mage() && mage()->state != STATES::SPAWNING; }));
    // Once it is on its way: a second of wall time, sixty frames.
    input.push_event(engine::InputEvent::key(SDLK_RIGHT, true));
    // Six frames with the key held are left out of the measure, so that getting under way does not
    // shorten the distance.
    play(run, 6, [] { return false; });
    const float from = mage()->get_global_position().x;
    play(run, 60, [] { return false; });
    return mage()->get_global_position().x - from;
  };
  const float full = walked(100);
  // Makes sure the mage really walked before its distance is used as a divisor.
  ASSERT_GT(full, 20.0f);
  // Had the mage gone 100 units at full speed, half speed would have to give between 48 and 52.
  EXPECT_NEAR(walked(50) / full, 0.5, 0.02);
  EXPECT_NEAR(walked(60) / full, 0.6, 0.02);
}

TEST_F(RunTest, ContinuingAnEmptySlotIsRefused) {
  GameRun run(tree, input, options({"--continue", "--slot", "3"}), false);
  // The refusal comes back as false with a message naming the slot, which the caller can show as
  // it is.
  std::string error;
  EXPECT_FALSE(run.start(error));
  EXPECT_EQ(error, "No run saved in slot 3");
}

// A save is outside input: whatever it holds, continuing gives a run or a clear refusal.
TEST_F(RunTest, ContinuingAHostileSaveRunsOrIsRefusedWithTheFileKept) {
  struct Case {
    const char* what;
    engine::Value slot;
    bool runs;
  };
  // The largest allowed wave must still run, so the limit is inclusive. 1e308 is a valid number in
  // the file but fits no int, so it has to be turned down before any conversion.
  const Case cases[] = {
      {"the farthest wave a save may hold",
       {{"game", {{"wave_index", SaveLimits::MAX_WAVE_INDEX}}}, {"player", {{"level", 40}, {"coins", 5}}}},
       true},
      {"a negative wave", {{"game", {{"wave_index", -1}}}}, false},
      {"a wave past any int", {{"game", {{"wave_index", 1e308}}}}, false},
      {"a run log of the wrong shape", {{"game", {{"log_data", {{"spell_damage", 5}}}}}}, false},
      {"a level past any int", {{"player", {{"level", 1e308}}}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder is emptied for each case, or files kept from the one before would still be there.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    engine::set_user_data_dir_override(dir.path());
    const engine::Value file = {{"version", 1}, {"slots", {{"0", c.slot}}}};
    // Written with the program's own path and pass phrase, so the file decrypts and parses and it
    // is the contents that get judged.
    ASSERT_TRUE(
        engine::write_encrypted(Persistent::file_path(), file.dump(), Persistent::default_pass_phrase()));
    // Has to exist before start(), which is when the errors are logged.
    engine::ErrorCapture errors;
    GameRun run(tree, input, options({"--continue"}), false);
    std::string error;
    ASSERT_EQ(run.start(error), c.runs) << error;
    if (!c.runs) {
      // The player gets the same message as for an empty slot; the real reason and the kept file
      // appear only in the log.
      EXPECT_EQ(error, "No run saved in slot 0");
      EXPECT_TRUE(errors.contains("Cannot use the save file"));
      EXPECT_TRUE(errors.contains("Kept an unusable file as"));
      continue;
    }
    // Two seconds of play at the limit: the run must go on without the index moving past the
    // maximum.
    play(run, 120, [] { return false; });
    EXPECT_EQ(wave_index(), SaveLimits::MAX_WAVE_INDEX);
  }
}

}  // namespace
}  // namespace game::test
