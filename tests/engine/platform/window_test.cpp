/*
 * Drives real SDL windows and their frame loop to check how window size, logical screen and events
 * fit together. The window derives a screen from its shape, or keeps a held one between bars, and
 * turns pointer positions into that screen's pixels. Tests change the window or queue SDL events,
 * then run frames one at a time, since the loop takes events from the queue as part of a frame.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/platform/window_loop.h"
#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

// SDL's dummy video driver: real windows and events, no display needed.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = Window::create({.title = "test", .width = 640, .height = 360, .vsync = false});
    ASSERT_NE(window, nullptr);
  }
  // SDL copies the event into its queue, so a local one will do. It has no effect until a loop
  // next runs a frame.
  static void push_quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }

  // Declared first so that the driver is chosen before SetUp creates the window. Members are
  // destroyed in reverse order, so the window goes before the tree and the variable.
  test::ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
  SceneTree tree;
  std::unique_ptr<Window> window;
};

TEST_F(WindowTest, TheScreenFollowsTheWindowsShape) {
  // The shorter side of the screen is 270 here: 640x360 gives 480x270, and 540x960 below gives
  // 270x480.
  EXPECT_EQ(window->screen_size(), (ScreenSize{480, 270}));
  EXPECT_EQ(Window::current(), window.get());
  std::vector<ScreenSize> heard;
  window->screen_changed.connect([&](ScreenSize screen) { heard.push_back(screen); });
  WindowLoop loop(tree, *window);
  window->set_size(540, 960);
  ASSERT_TRUE(loop.run_one_frame());
  EXPECT_EQ(window->screen_size(), (ScreenSize{270, 480}));
  EXPECT_EQ(window->output_size(), (ScreenSize{540, 960}));
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), (ScreenSize{270, 480}));
  const Vec2 middle = window->window_to_screen({270, 480});
  EXPECT_FLOAT_EQ(middle.x, 135);
  EXPECT_FLOAT_EQ(middle.y, 240);

  // The dummy display is 1024x768: a 4:3 screen is landscape, heightened.
  window->set_fullscreen(true);
  ASSERT_TRUE(loop.run_one_frame());
  EXPECT_TRUE(window->is_fullscreen());
  EXPECT_EQ(window->screen_size(), (ScreenSize{480, 360}));
  EXPECT_EQ(heard.back(), (ScreenSize{480, 360}));
  window->set_fullscreen(false);
  EXPECT_FALSE(window->is_fullscreen());
}

TEST_F(WindowTest, AHeldScreenKeepsItsSizeInAnyWindowAndPointersMapThroughItsBars) {
  std::vector<ScreenSize> heard;
  window->screen_changed.connect([&](ScreenSize screen) { heard.push_back(screen); });
  // The screen stays 480x270 from here on, whatever the window's shape.
  window->hold_screen(LANDSCAPE_SCREEN);
  EXPECT_TRUE(heard.empty());  // the 640x360 window had that screen already
  window->set_size(540, 960);
  EXPECT_EQ(window->screen_size(), LANDSCAPE_SCREEN);
  // The width sets the scale: 540 / 480 = 1.125, so the picture is 270 * 1.125 = 303.75, rounded
  // to 304 px high, with a bar of (960 - 304) / 2 = 328 above it.
  EXPECT_EQ(window->output_fit(), (ScreenFit{0, 328, 540, 304}));
  EXPECT_TRUE(heard.empty());

  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.x = 270;
  click.button.y = 480;
  window->to_screen_coordinates(click);
  // 270 / 1.125 = 240 across; down, the bar comes off first: (480 - 328) / 304 * 270 = 135.
  EXPECT_EQ(click.button.x, 240);
  EXPECT_EQ(click.button.y, 135);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 0;
  motion.motion.y = 10;  // on the bar above the picture
  motion.motion.xrel = 54;
  motion.motion.yrel = 0;
  window->to_screen_coordinates(motion);
  // Positions on a bar are not clamped; they come out beyond the screen's edge, here negative.
  EXPECT_LT(motion.motion.y, 0);
  // Relative motion is scaled but takes no bar offset: 54 / 1.125 = 48.
  EXPECT_EQ(motion.motion.xrel, 48);
  SDL_Event touch{};
  touch.type = SDL_FINGERMOTION;
  // SDL gives touches as fractions of the window; afterwards they are fractions of the picture.
  touch.tfinger.x = 0.5f;
  touch.tfinger.y = 328.0f / 960.0f;  // the picture's top edge
  touch.tfinger.dx = 0.0f;
  touch.tfinger.dy = 304.0f / 960.0f;  // its whole height
  window->to_screen_coordinates(touch);
  EXPECT_NEAR(touch.tfinger.x, 0.5f, 1e-5f);
  EXPECT_NEAR(touch.tfinger.y, 0.0f, 1e-5f);
  EXPECT_NEAR(touch.tfinger.dy, 1.0f, 1e-5f);

  // Let go, the screen takes the window's shape again.
  window->hold_screen(std::nullopt);
  EXPECT_EQ(window->screen_size(), PORTRAIT_SCREEN);
  EXPECT_EQ(window->output_fit(), (ScreenFit{0, 0, 540, 960}));
  // Heard once only: neither the hold nor the resize under it changed the screen.
  EXPECT_EQ(heard, std::vector<ScreenSize>{PORTRAIT_SCREEN});
}

TEST_F(WindowTest, EventsReachTheHookAndCloseRequestsEndTheRun) {
  WindowLoop loop(tree, *window);
  std::vector<uint32_t> types;
  Vec2 mouse;
  // The hook gets events already mapped to the screen: 640 px show 480, so (320, 359) becomes
  // (240, 269.25), cut to whole pixels.
  loop.on_sdl_event = [&](const SDL_Event& e) {
    types.push_back(e.type);
    if (e.type == SDL_MOUSEBUTTONDOWN) mouse = {float(e.button.x), float(e.button.y)};
  };
  int requests = 0;
  window->close_requested.connect([&] { ++requests; });

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_a;
  SDL_PushEvent(&key);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.x = 320;
  click.button.y = 359;
  SDL_PushEvent(&click);
  ASSERT_TRUE(loop.run_one_frame());
  EXPECT_NE(std::find(types.begin(), types.end(), uint32_t(SDL_KEYDOWN)), types.end());
  EXPECT_EQ(mouse, Vec2(240, 269));  // in logical screen pixels
  EXPECT_EQ(tree.get_frame(), 1u);

  // Without auto-accept the game decides.
  window->auto_accept_quit = false;
  push_quit();
  EXPECT_TRUE(loop.run_one_frame());
  // The request is signalled, but the frame still runs and the window stays open until close() is
  // called.
  EXPECT_EQ(requests, 1);
  window->close();
  EXPECT_FALSE(loop.run_one_frame());

  window->auto_accept_quit = true;
  WindowLoop second(tree, *window);
  EXPECT_FALSE(second.run_one_frame());  // a closed window runs no frame
}

TEST_F(WindowTest, AcceptedQuitEndsTheLoopBeforeAnotherFrameAndScreenshotsReadTheWindow) {
  test::TempDir dir;
  WindowLoop loop(tree, *window);
  window->clear_color = Color(0, 0, 1);
  loop.frame_limit = 2;
  // Runs for both frames, so the file holds the second.
  loop.frame_drawn.connect([&] { EXPECT_TRUE(window->save_screenshot(dir / "shot.png")); });
  EXPECT_EQ(loop.run(), 2);
  const std::optional<Image> shot = load_png(dir / "shot.png");
  ASSERT_TRUE(shot.has_value());
  // The shot has the window's 640x360 pixels, not the 480x270 of the logical screen.
  EXPECT_EQ(shot->width, 640);
  EXPECT_EQ(shot->height, 360);
  EXPECT_EQ(shot->rgba[2], 255);  // blue

  WindowLoop next(tree, *window);
  push_quit();
  EXPECT_FALSE(next.run_one_frame());
  EXPECT_TRUE(window->is_closed());
  // The quit is handled before the tree steps, so the frame it arrives in isn't counted.
  EXPECT_EQ(next.get_frames_run(), 0);
}

}  // namespace
}  // namespace engine
