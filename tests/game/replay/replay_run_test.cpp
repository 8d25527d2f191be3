/*
 * Records game runs through GameRun, plays the files back through a second GameRun, and checks
 * that the two stay in step. A recording run steps the scene tree, closes each frame with
 * end_frame and is destroyed before its file is loaded. Playback then drives the same tree and
 * input and reports through its ReplayPlayer whether it finished, how many checks passed and the
 * first frame found out of step, if there was one. Other tests change the seed, turn the window
 * mid-run, compare the player's files before and after, and fill the replay folder past its limit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/atomic_file.h"
#include "engine/io/user_dir.h"
#include "engine/platform/window.h"
#include "src/core/global.h"
#include "src/core/persistent.h"
#include "src/core/replay_store.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/main/bot_player.h"
#include "src/main/game_run.h"
#include "src/main/window_events.h"
#include "tests/game/main/run_fixture.h"

namespace game::test {
namespace {

// Runs recorded by the program's own run set-up, played back by it.
class ReplayRunTest : public RunFixture {
 protected:
  std::filesystem::path replay_path() const { return dir.path() / "run.wbreplay"; }

  // A bot run of `lengths.size()` frames, recorded; each frame as long as given.
  void record(std::vector<std::string> args, const std::vector<double>& lengths) {
    // Every recording made here goes to the one replay_path(), so a second call within a test
    // replaces what play_back will read.
    args.insert(args.end(), {"--bot", "kite", "--record", replay_path().string()});
    GameRun run(tree, input, options(args), false);
    std::string error;
    // In a void helper a failed ASSERT leaves only the helper; the test that called it carries on.
    ASSERT_TRUE(run.start(error)) << error;
    for (double length : lengths) {
      // The tree steps first and end_frame closes that same frame; playback repeats this order
      // frame for frame.
      tree.step(length);
      run.end_frame();
    }
  }
  // Plays the recording back with frames of the platform's 1/60 s (the replay's own
  // lengths replace them); the player's verdict.
  std::optional<uint64_t> play_back(size_t& checks) {
    Replay replay;
    std::string error;
    EXPECT_TRUE(Replay::load(replay_path(), replay, error)) << error;
    // Counted before the replay is moved into the run below, after which this object can no longer
    // be relied on.
    const size_t frames = replay.frames.size();
    GameRun run(tree, input, options({"--replay", replay_path().string()}), false, std::move(replay));
    // EXPECT and not ASSERT here, since the fatal form cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(run.start(error)) << error;
    for (size_t frame = 0; frame < frames; ++frame) {
      tree.step(engine::SceneTree::PHYSICS_DELTA);
      run.end_frame();
    }
    EXPECT_TRUE(run.replay_player()->is_finished());
    checks = run.replay_player()->checks_passed();
    // An empty result means that no frame was found out of step.
    return run.replay_player()->out_of_step_frame();
  }
};

TEST_F(ReplayRunTest, ARecordedBotRunStaysInStepOnEveryDifficulty) {
  const struct {
    const char* seed;
    const char* difficulty;
  } cases[] = {{"2", "normal"}, {"1", "easy"}, {"3", "hard"}, {"44", "normal"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.difficulty) + " seed " + c.seed);
    // 60 * 25 = 1500 frames of 1/60 s make 25 s of play, for which at least 24 passed checks are
    // demanded. Without that minimum, a playback that compared nothing would pass as well.
    record({"--seed", c.seed, "--difficulty", c.difficulty}, std::vector<double>(60 * 25, 1.0 / 60.0));
    size_t checks = 0;
    EXPECT_EQ(play_back(checks), std::nullopt);
    EXPECT_GE(checks, 24u);
  }
}

TEST_F(ReplayRunTest, FramesOfWindowLikeLengthsStayInStep) {
  // Vsync at 60 Hz with jitter, a monitor at 144 Hz, dropped frames and a long stall.
  std::vector<double> lengths;
  for (int i = 0; i < 1500; ++i) {
    // The index is i * 7 + i / 3 modulo 8: frames 0 to 4 take entries 0, 7, 6, 6 and 5. The i / 3
    // term shifts the walk, so the order repeats after 24 frames and not after 8. The 1500 lengths
    // add up to about 31 s.
    const double pattern[] = {0.0166, 0.0171, 0.0069, 0.0334, 0.0162, 0.1, 0.0005, 0.0167};
    lengths.push_back(pattern[(i * 7 + i / 3) % 8]);
  }
  record({"--seed", "9", "--difficulty", "hard"}, lengths);
  size_t checks = 0;
  EXPECT_EQ(play_back(checks), std::nullopt);
  EXPECT_GT(checks, 20u);
}

// A run begun from the menu has its scene's own set-up done before its first frame, one
// the program begins after it. Entered the other way, this idle run drifts at 16 s.
TEST_F(ReplayRunTest, RunsBegunFromTheMenuOrByTheProgramPlayInStepWatchedOrReplayed) {
  // 18 s of frames, enough to get past the 16 s at which the drift would show.
  constexpr int FRAMES = 60 * 18;
  const auto steps = [this](GameRun& run, size_t count) {
    for (size_t frame = 0; frame < count; ++frame) {
      tree.step(engine::SceneTree::PHYSICS_DELTA);
      run.end_frame();
    }
  };
  for (const bool from_menu : {false, true}) {
    SCOPED_TRACE(from_menu ? "begun from the menu" : "begun by the program");
    // Each pass starts without the folder, so the single file demanded further down must come from
    // this pass.
    std::filesystem::remove_all(dir.path() / "replays");
    if (from_menu) {
      GameRun run(tree, input, options({"--seed", "2"}), false);
      std::string error;
      ASSERT_TRUE(run.start(error)) << error;
      steps(run, 5);
      // Difficulty and bot are set by hand to match the other branch's command line: seed 2, hard,
      // idle.
      global().session.difficulty = DIFFICULTIES::HARD;
      global().change_scene(Global::main_scene);
      tree.get_root()->add_child(std::make_unique<BotPlayer>(BotMode::IDLE));
      steps(run, FRAMES);
      // The bot was added to the root and not to the scene, so it is taken out by hand before the
      // scene changes.
      tree.get_root()->remove_child(tree.get_root()->find_child("bot_player"));
      global().change_scene(Global::menu_screen_scene);
      steps(run, 2);
    } else {
      // Recorded by request into the same folder the menu's run is looked for in, so one listing
      // serves both branches.
      GameRun run(tree, input,
                  options({"--seed", "2", "--difficulty", "hard", "--bot", "idle", "--record",
                           (dir.path() / "replays" / "replay_program.wbreplay").string()}),
                  false);
      std::string error;
      ASSERT_TRUE(run.start(error)) << error;
      steps(run, FRAMES);
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "replays"))
      files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    Replay replay;
    std::string error;
    ASSERT_TRUE(Replay::load(files[0], replay, error)) << error;
    // The file itself tells the two ways of starting apart, and playback needs this to enter the
    // scene the same way.
    EXPECT_EQ(replay.scene_made_at_frame_end, from_menu);

    for (const bool watched : {false, true}) {
      SCOPED_TRACE(watched ? "watched from inside the game" : "replayed by the program");
      const std::vector<std::string> args =
          watched ? std::vector<std::string>{"--scene", "src/screens/menu/menu_screen"}
                  : std::vector<std::string>{"--replay", files[0].string()};
      // The replay is copied and not moved, because both passes of this loop play it.
      GameRun run(tree, input, options(args), false, watched ? std::nullopt : std::optional<Replay>(replay));
      ASSERT_TRUE(run.start(error)) << error;
      // Declared after the run, so it is destroyed before the run is.
      std::unique_ptr<ReplayPlayer> own;
      if (watched) {
        // Some menu frames go by first, so the replay has to start from a tree already in use.
        steps(run, 3);
        own = std::make_unique<ReplayPlayer>(tree, input, replay);
        own->start(true);
      }
      const ReplayPlayer* player = watched ? own.get() : run.replay_player();
      steps(run, replay.frames_to_play());
      EXPECT_TRUE(player->is_finished());
      EXPECT_EQ(player->out_of_step_frame(), std::nullopt);
    }
  }
}

TEST_F(ReplayRunTest, AReplayOfAnotherSeedIsCaughtOutOfStep) {
  record({"--seed", "5"}, std::vector<double>(60 * 12, 1.0 / 60.0));
  Replay replay;
  std::string error;
  ASSERT_TRUE(Replay::load(replay_path(), replay, error)) << error;
  // Seed 5 becomes 6 while the recorded frames stay as they were, so the playback has to part from
  // the recording within the 12 s.
  replay.seed += 1;
  ASSERT_TRUE(replay.save(replay_path()));
  size_t checks = 0;
  EXPECT_NE(play_back(checks), std::nullopt);
}

TEST_F(ReplayRunTest, AWindowTurnedDuringTheRunTurnsItsReplaysScreenInAWindowOfAnyShape) {
  // Set before the window is created, because SDL picks its video driver when video starts. Being
  // declared first, it also outlives the window.
  engine::test::ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
  std::unique_ptr<engine::Window> window =
      engine::Window::create({.title = "test", .width = 960, .height = 540, .vsync = false});
  ASSERT_NE(window, nullptr);
  forward_window_events(*window, input);
  // A window, not the whole display.
  ASSERT_TRUE(engine::write_text(dir.path() / "settings.cfg", "[general]\nfullscreen = false\n"));
  // The run lasts 2 * TURN = 600 frames, half before the turn and half after it.
  constexpr int TURN = 300;
  {
    // The enclosing block ends this run before another one is built on the same tree.
    GameRun run(tree, input, options({"--seed", "4", "--bot", "kite", "--record", replay_path().string()}),
                false);
    std::string error;
    ASSERT_TRUE(run.start(error)) << error;
    for (int frame = 0; frame < 2 * TURN; ++frame) {
      if (frame == TURN) window->set_size(540, 960);
      tree.step(engine::SceneTree::PHYSICS_DELTA);
      run.end_frame();
    }
  }

  // Watched in a square window: the recorded screen, turned where the recording turned.
  window->set_size(800, 800);
  Replay replay;
  std::string error;
  ASSERT_TRUE(Replay::load(replay_path(), replay, error)) << error;
  EXPECT_EQ(replay.screen, engine::LANDSCAPE_SCREEN);
  const size_t frames = replay.frames.size();
  GameRun run(tree, input, options({"--replay", replay_path().string()}), false, std::move(replay));
  ASSERT_TRUE(run.start(error)) << error;
  std::vector<engine::ScreenSize> screens;
  for (size_t frame = 0; frame < frames; ++frame) {
    tree.step(engine::SceneTree::PHYSICS_DELTA);
    // Sampled between the step and end_frame, and only while the replay is playing, since the
    // window's own screen comes back once it is over.
    if (!run.replay_player()->is_finished()) screens.push_back(window->screen_size());
    run.end_frame();
  }
  ASSERT_TRUE(run.replay_player()->is_finished());
  EXPECT_EQ(run.replay_player()->out_of_step_frame(), std::nullopt);
  const auto turned = std::find(screens.begin(), screens.end(), engine::PORTRAIT_SCREEN);
  // Landscape up to the first portrait frame and portrait from there on means exactly one turn.
  // Without any portrait frame, turned would be the end of the list, and its distance would miss
  // TURN by far.
  EXPECT_EQ(std::count(screens.begin(), turned, engine::LANDSCAPE_SCREEN), turned - screens.begin());
  EXPECT_NEAR(double(turned - screens.begin()), double(TURN), 1.0);
  EXPECT_EQ(std::count(turned, screens.end(), engine::PORTRAIT_SCREEN), screens.end() - turned);
  // Over, the screen is the window's own again.
  EXPECT_EQ(window->screen_size(), (engine::ScreenSize{480, 480}));
}

TEST_F(ReplayRunTest, PlayingBackLeavesThePlayersSettingsAndSavesAlone) {
  record({"--seed", "5", "--slot", "1"}, std::vector<double>(60 * 3, 1.0 / 60.0));
  // The user folder is set again before each round of reads, so that both rounds look at the same
  // files.
  engine::set_user_data_dir_override(dir.path());
  const std::optional<std::string> saves = engine::read_file(Persistent::file_path());
  const std::optional<std::string> stored_settings = engine::read_file(Settings::file_path());
  size_t checks = 0;
  EXPECT_EQ(play_back(checks), std::nullopt);
  engine::set_user_data_dir_override(dir.path());
  // Whole optionals are compared: a file that could not be read before must not have appeared
  // either.
  EXPECT_EQ(engine::read_file(Persistent::file_path()), saves);
  EXPECT_EQ(engine::read_file(Settings::file_path()), stored_settings);
}

TEST_F(ReplayRunTest, TheFolderKeepsTheNewestTenRuns) {
  for (int run = 0; run < 12; ++run) {
    // Seeds 0 to 11, one frame each and no --record: these runs are kept without being asked for.
    // Each ends with its pass of the loop, before the folder is listed.
    GameRun game(tree, input, options({"--seed", std::to_string(run), "--bot", "idle"}), false);
    std::string error;
    ASSERT_TRUE(game.start(error)) << error;
    tree.step(1.0 / 60.0);
    game.end_frame();
  }
  engine::set_user_data_dir_override(dir.path());
  const std::vector<std::filesystem::path> kept = replay_store::list();
  ASSERT_EQ(kept.size(), replay_store::KEPT);
  // The newest first: the last run had seed 11.
  Replay newest;
  std::string error;
  ASSERT_TRUE(Replay::load(kept.front(), newest, error)) << error;
  EXPECT_EQ(newest.seed, 11u);
}

}  // namespace
}  // namespace game::test
