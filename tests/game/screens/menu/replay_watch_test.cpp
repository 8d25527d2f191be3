#include "src/screens/menu/replay_watch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/io/atomic_file.h"
#include "engine/io/user_dir.h"
#include "engine/platform/window.h"
#include "engine/render/texture_store.h"
#include "engine/ui/gui.h"
#include "src/core/global.h"
#include "src/core/replay_store.h"
#include "src/core/run_history.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/main/game_run.h"
#include "src/main/main.h"
#include "src/main/window_events.h"
#include "src/player/player.h"
#include "src/screens/menu/menu_screen.h"
#include "src/screens/menu/records_popup.h"
#include "tests/engine/io/temp_dir.h"

namespace game::test {
namespace {

// A headless bot run to death, recorded into the replay folder as the program records
// every run, then watched from the records screen.
class ReplayWatchTest : public ::testing::Test {
 protected:
  static constexpr int DEATH_FRAME = 60 * 4;

  void SetUp() override {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    input.attach(tree);
    tree.get_root()->add_child(std::make_unique<engine::ui::Gui>());
    const std::vector<std::string> args = {"--headless", "--seed",           "3", "--bot", "kite",
                                           "--user-dir", dir.path().string()};
    run = std::make_unique<GameRun>(tree, input, *parse_command_line(args).options, false);
    std::string error;
    ASSERT_TRUE(run->start(error)) << error;
    // Slower than full speed, which the run's entry keeps.
    settings().set_game_speed(80);
    step(DEATH_FRAME);
    dynamic_cast<Player*>(global().player.get())->die();
    // The bot continues from the death summary; then the player leaves for the menu,
    // which ends the recording.
    step(60 * 4);
    tree.get_root()->remove_child(tree.get_root()->find_child("bot_player"));
    global().change_scene(MenuScreen::SCENE);
    step(2);
    engine::set_user_data_dir_override(dir.path());
  }
  void TearDown() override {
    tree.get_root()->remove_child(tree.get_current_scene());
    run.reset();
    engine::set_user_data_dir_override("");
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      tree.step(engine::SceneTree::PHYSICS_DELTA);
      run->end_frame();
    }
  }
  RecordsPopup* records() const {
    auto* menu = dynamic_cast<MenuScreen*>(tree.get_current_scene());
    return menu ? dynamic_cast<RecordsPopup*>(menu->get_popup("records_popup")) : nullptr;
  }
  // Opens the records from the menu and the newest run's charts.
  RecordsPopup* open_newest_run() {
    auto* menu = dynamic_cast<MenuScreen*>(tree.get_current_scene());
    if (!menu) return nullptr;
    menu->_on_records_button_pressed();
    step();
    records()->show_run(0);
    step();
    return records();
  }
  ReplayWatch* watch() const {
    return dynamic_cast<ReplayWatch*>(tree.get_root()->find_child(ReplayWatch::NAME));
  }

  engine::test::TempDir dir;
  engine::SceneTree tree;
  engine::Input input;
  std::unique_ptr<GameRun> run;
};

TEST_F(ReplayWatchTest, ARunsReplayPlaysInStepFromItsEntryAndTheRecordsComeBack) {
  RunHistory history;
  ASSERT_EQ(history.load(), RunHistory::LoadState::LOADED);
  ASSERT_EQ(history.runs().size(), 1u);
  const engine::Value entry = history.runs()[0];
  EXPECT_EQ(entry["game_speed"], 80);
  const std::filesystem::path file = RunHistory::replay_path(entry);
  ASSERT_FALSE(file.empty()) << entry.dump();
  EXPECT_EQ(replay_store::list(), std::vector<std::filesystem::path>{file});
  Replay replay;
  std::string error;
  ASSERT_TRUE(Replay::load(file, replay, error)) << error;

  RecordsPopup* screen = open_newest_run();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->get_watch_button()->is_visible_in_tree());
  // The watch button has the focus: Enter (or A, a click, a tap) starts the replay.
  input.push_event(engine::InputEvent::key(SDLK_RETURN, true));
  input.push_event(engine::InputEvent::key(SDLK_RETURN, false));
  step(2);
  ASSERT_NE(watch(), nullptr);
  ASSERT_NE(watch()->get_player(), nullptr);
  EXPECT_NE(dynamic_cast<Main*>(tree.get_current_scene()), nullptr);
  // The line saying how to stop it lies on the screen, clear of the corners' bars.
  const auto* hint = watch()->get_node_as<engine::ui::Control>("hint_layer/hint_box");
  ASSERT_NE(hint, nullptr);
  const engine::Rect2 view{{0.0f, 0.0f}, engine::ui::Gui::find(&tree)->get_screen_size()};
  EXPECT_EQ(view.merge(hint->get_global_rect()), view);
  EXPECT_NEAR(hint->get_global_rect().center().x, view.center().x, 1.0f);
  // In step up to the death, which the test struck rather than the enemies (so it is
  // not in the recording's input).
  step(DEATH_FRAME - 2);
  ASSERT_NE(watch(), nullptr);
  EXPECT_EQ(watch()->get_player()->out_of_step_frame(), std::nullopt);
  EXPECT_GE(watch()->get_player()->checks_passed(), 2u);
  step(int(replay.frames.size()) - DEATH_FRAME + 2);

  EXPECT_EQ(watch(), nullptr);
  ASSERT_NE(records(), nullptr);
  EXPECT_TRUE(records()->is_visible_in_tree());
  // The replayed death did not count again, and the player's own speed is back.
  RunHistory after;
  ASSERT_EQ(after.load(), RunHistory::LoadState::LOADED);
  EXPECT_EQ(after.runs(), history.runs());
  EXPECT_EQ(settings().get_game_speed(), 80);
}

// The records laid out for the screen: on it, and the bests beside the list on a landscape
// screen, above it on a portrait one.
void expect_records_fit(const RecordsPopup& screen, engine::Vec2 size) {
  const engine::Rect2 view{{0.0f, 0.0f}, size};
  const auto* panel = screen.get_node_as<engine::ui::Control>("center/panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(view.merge(panel->get_global_rect()), view);
  const engine::Rect2 bests = screen.get_bests()->get_global_rect();
  const engine::Rect2 list = screen.get_scroll()->get_global_rect();
  if (size.x < size.y) {
    EXPECT_LE(bests.end().y, list.position.y);
  } else {
    EXPECT_LE(bests.end().x, list.position.x);
  }
}

TEST_F(ReplayWatchTest, AReplayWatchedInAWindowOfAnotherShapePlaysInStepOnItsRecordedScreen) {
  engine::test::ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
  // Recorded on a landscape screen; watched in a portrait window, then a square one.
  std::unique_ptr<engine::Window> window =
      engine::Window::create({.title = "test", .width = 540, .height = 960, .vsync = false});
  ASSERT_NE(window, nullptr);
  forward_window_events(*window, input);
  const engine::ui::Gui* gui = engine::ui::Gui::find(&tree);
  RecordsPopup* screen = open_newest_run();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(gui->get_screen_size(), engine::Vec2(270, 480));

  screen->_on_watch_button_pressed();
  step(2);
  ASSERT_NE(watch(), nullptr);
  EXPECT_EQ(window->screen_size(), engine::LANDSCAPE_SCREEN);
  EXPECT_EQ(window->output_fit(), (engine::ScreenFit{0, 328, 540, 304}));
  EXPECT_EQ(gui->get_screen_size(), engine::Vec2(480, 270));
  step(60);
  window->set_size(800, 800);
  step();
  EXPECT_EQ(window->screen_size(), engine::LANDSCAPE_SCREEN);
  EXPECT_EQ(gui->get_screen_size(), engine::Vec2(480, 270));
  step(DEATH_FRAME - 2 - 63);
  ASSERT_NE(watch(), nullptr);
  EXPECT_EQ(watch()->get_player()->out_of_step_frame(), std::nullopt);
  EXPECT_GE(watch()->get_player()->checks_passed(), 2u);

  EXPECT_NE(watch()->get_player()->verdict().find("in step so far"), std::string::npos);

  // Cancelled, the records come back in the window's own shape, and follow it again.
  watch()->stop();
  step(2);
  EXPECT_EQ(watch(), nullptr);
  ASSERT_NE(records(), nullptr);
  EXPECT_EQ(window->held_screen(), std::nullopt);
  EXPECT_EQ(window->screen_size(), (engine::ScreenSize{480, 480}));
  EXPECT_EQ(gui->get_screen_size(), engine::Vec2(480, 480));
  expect_records_fit(*records(), gui->get_screen_size());
  window->set_size(540, 960);
  step();
  EXPECT_EQ(gui->get_screen_size(), engine::Vec2(270, 480));
  expect_records_fit(*records(), gui->get_screen_size());
}

TEST_F(ReplayWatchTest, ThePlayersOwnKeyOrTapStopsTheReplay) {
  const struct {
    const char* what;
    SDL_Event event;
  } stops[] = {
      {"escape",
       [] {
         SDL_Event e{};
         e.type = SDL_KEYDOWN;
         e.key.keysym.sym = SDLK_ESCAPE;
         e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
         return e;
       }()},
      {"tap",
       [] {
         SDL_Event e{};
         e.type = SDL_FINGERDOWN;
         e.tfinger.x = 0.5f;
         e.tfinger.y = 0.5f;
         return e;
       }()},
  };
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.what);
    RecordsPopup* screen = open_newest_run();
    ASSERT_NE(screen, nullptr);
    screen->_on_watch_button_pressed();
    step(60);
    ASSERT_NE(watch(), nullptr);
    // A key the replay did not record (the player's own) does not stop it, nor reach the run.
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    other.key.keysym.sym = SDLK_a;
    input.handle_sdl_event(other);
    step(2);
    ASSERT_NE(watch(), nullptr);
    input.handle_sdl_event(stop.event);
    step(2);
    EXPECT_EQ(watch(), nullptr);
    ASSERT_NE(records(), nullptr);
    EXPECT_TRUE(records()->is_visible_in_tree());
    EXPECT_FALSE(input.platform_events_ignored());
  }
}

TEST_F(ReplayWatchTest, ARunWhoseReplayIsGoneOrDamagedHasNoWatching) {
  RunHistory history;
  ASSERT_EQ(history.load(), RunHistory::LoadState::LOADED);
  const std::filesystem::path file = RunHistory::replay_path(history.runs()[0]);
  ASSERT_FALSE(file.empty());

  // Damaged: the button tries, says so and hides.
  ASSERT_TRUE(engine::write_file_atomic(file, "not a replay"));
  RecordsPopup* screen = open_newest_run();
  ASSERT_TRUE(screen->get_watch_button()->is_visible_in_tree());
  screen->_on_watch_button_pressed();
  step(2);
  EXPECT_EQ(watch(), nullptr);
  EXPECT_FALSE(screen->get_watch_button()->visible);
  EXPECT_TRUE(screen->get_charts()->is_visible_in_tree());

  // Gone: no button.
  ASSERT_TRUE(engine::remove_file(file));
  screen->_on_back_button_pressed();
  screen->show_run(0);
  EXPECT_FALSE(screen->get_watch_button()->visible);
}

}  // namespace
}  // namespace game::test
