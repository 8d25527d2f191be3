/*
 * Checks, in developer builds only, the timer that saves a picture of the game at a fixed
 * interval. Each test gives it a folder inside the test's user directory, steps frames and counts
 * the files found there.
 */
#if GAME_DEVELOPER_BUILD

#include "src/systems/screenshot/screenshot_timer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/headless_renderer.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

class ScreenshotTimerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The view's size of 480 by 270 appears in the name of each picture, which shots() checks.
    renderer = engine::HeadlessRenderer::create(engine::LANDSCAPE_SCREEN);
    ASSERT_NE(renderer, nullptr);
  }

  // The fields are filled before the timer joins the tree, so it has its folder when it starts.
  ScreenshotTimer* place(bool take_shot_on_pause = true) {
    auto timer = std::make_unique<ScreenshotTimer>();
    timer->save_path = (user_dir.path() / "shots").string();
    timer->take_shot_on_pause = take_shot_on_pause;
    return tree.get_root()->add_child(std::move(timer));
  }
  int shots() const {
    const auto folder = user_dir.path() / "shots";
    // A missing folder means no picture yet; the directory iterator would throw on it.
    if (!std::filesystem::exists(folder)) return 0;
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      EXPECT_TRUE(entry.path().filename().string().starts_with("screenshot_480x270_"));
      ++n;
    }
    return n;
  }

  std::unique_ptr<engine::HeadlessRenderer> renderer;
};

TEST_F(ScreenshotTimerTest, NameHoldsTheViewSizeAndTheMoment) {
  engine::LocalDateTime when;
  when.year = 2021;
  when.month = 3;
  when.day = 7;
  when.hour = 9;
  when.minute = 5;
  when.second = 2;
  EXPECT_EQ(ScreenshotTimer::shot_name(when, 480, 270), "screenshot_480x270_2021-03-07_09:05:02.png");
}

TEST_F(ScreenshotTimerTest, FirstPictureComesAfterTheIntervalIntoAFolderMadeForIt) {
  ScreenshotTimer* timer = place();
  // The interval is 300 frames: nothing after 299, one picture by 301.
  step(299);
  EXPECT_EQ(shots(), 0);
  step(2);
  EXPECT_EQ(shots(), 1);
  // The timer ends the path with a slash itself.
  EXPECT_EQ(timer->save_path, (user_dir.path() / "shots").string() + "/");
}

TEST_F(ScreenshotTimerTest, WithoutAFolderItNeverStarts) {
  auto timer = std::make_unique<ScreenshotTimer>();
  ScreenshotTimer* placed = tree.get_root()->add_child(std::move(timer));
  step();
  EXPECT_TRUE(placed->get_timer()->is_stopped());
}

TEST_F(ScreenshotTimerTest, PausedGameIsSkippedWhenAskedAndTheClockRunsOn) {
  place(false);
  tree.set_paused(true);
  // A picture falls due during the pause and is skipped. The clock keeps going, so the next 300
  // frames bring exactly one.
  step(301);
  EXPECT_EQ(shots(), 0);
  tree.set_paused(false);
  step(300);
  EXPECT_EQ(shots(), 1);
}

}  // namespace
}  // namespace game::test

#endif
