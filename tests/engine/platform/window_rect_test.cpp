/*
 * Tables of window placements, worked out as plain rectangles without opening a window. One test
 * fits a remembered rectangle to the displays, the other finds the largest whole scale at which a
 * screen fits a display.
 */
#include "engine/platform/window_rect.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Two displays side by side: a 1920x1080 one and a 1280x1024 one on its right.
TEST(WindowRect, ARememberedPlaceIsKeptOnTheDisplaysThereAreNow) {
  // A window belongs to the display it overlaps most: x 1800 to 3080 has 120 px on the first and
  // 1160 on the second, so it moves to x 1920. With no overlap it is centred on the first: (1920 -
  // 800) / 2 = 560.
  const std::vector<WindowRect> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const struct {
    const char* what;
    WindowRect wanted;
    WindowRect fitted;
  } cases[] = {
      {"wholly on the first", {100, 50, 1280, 720}, {100, 50, 1280, 720}},
      {"wholly on the second", {2000, 100, 405, 720}, {2000, 100, 405, 720}},
      {"over the right edge moves in", {1800, 0, 1280, 720}, {1920, 0, 1280, 720}},
      {"above the top moves down", {100, -200, 800, 600}, {100, 0, 800, 600}},
      {"larger than its display shrinks", {1930, 10, 1600, 1200}, {1920, 0, 1280, 1024}},
      {"on a display since gone: centred on the first", {-3000, 200, 800, 600}, {560, 240, 800, 600}},
      {"too small grows", {10, 10, 20, 5}, {10, 10, MIN_WINDOW_SIDE, MIN_WINDOW_SIDE}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fit_to_displays(c.wanted, displays), c.fitted) << c.what;
  }
  // With no displays the rectangle comes back unchanged, not even grown to the minimum side.
  EXPECT_EQ(fit_to_displays({1, 2, 3, 4}, {}), (WindowRect{1, 2, 3, 4}));
}

TEST(WindowRect, TheWholeScaleThatFitsTheDisplay) {
  const struct {
    ScreenSize screen;
    WindowRect display;
    int scale;
  } cases[] = {
      {LANDSCAPE_SCREEN, {0, 0, 1920, 1080}, 3}, {LANDSCAPE_SCREEN, {0, 0, 1024, 768}, 2},
      {LANDSCAPE_SCREEN, {0, 0, 1440, 810}, 3},  {PORTRAIT_SCREEN, {0, 0, 1920, 1080}, 2},
      {LANDSCAPE_SCREEN, {0, 0, 400, 200}, 1},
  };
  // The 3 passed here is a cap: 1920x1080 would hold 480x270 four times. The scale never drops
  // below 1, even on a 400x200 display too small for the screen.
  for (const auto& c : cases) {
    EXPECT_EQ(whole_scale_within(c.screen, c.display, 3), c.scale)
        << c.display.width << "x" << c.display.height;
  }
}

}  // namespace
}  // namespace engine
