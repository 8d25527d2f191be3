/*
 * Checks the arithmetic that picks a logical screen for a window, fits a held screen into an
 * output and maps output points back onto the screen. The tests are tables of plain numbers and
 * need no renderer; the last one feeds the result of fit_screen into the point mapping.
 */
#include "engine/render/screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Screen, FollowsTheWindowsShape) {
  struct Case {
    int w, h;
    // The expanded size keeps the base along the tighter side and grows the other: 1920 x 1200 has
    // a scale of 1920 / 480 = 4, so its height becomes 1200 / 4 = 300.
    ScreenSize base, expanded;
  };
  const Case cases[] = {
      {1920, 1080, {480, 270}, {480, 270}},
      {1280, 720, {480, 270}, {480, 270}},
      {1920, 1200, {480, 270}, {480, 300}},
      {2560, 1080, {480, 270}, {640, 270}},
      {1366, 768, {480, 270}, {480, 270}},
      {800, 600, {480, 270}, {480, 360}},
      // A square window is landscape; its height grows to fill it.
      {1000, 1000, {480, 270}, {480, 480}},
      {540, 960, {270, 480}, {270, 480}},
      {1080, 1920, {270, 480}, {270, 480}},
      {720, 1600, {270, 480}, {270, 600}},
      {1000, 1001, {270, 480}, {480, 480}},
      {0, 0, {480, 270}, {480, 270}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(base_screen_size(c.w, c.h), c.base);
    EXPECT_EQ(screen_size_for_window(c.w, c.h), c.expanded);
  }
}

TEST(Screen, AHeldScreenFitsEvenlyAndCentredWithBars) {
  struct Case {
    const char* what;
    ScreenSize screen, output;
    // Left, top, width and height. For 480 x 270 in 540 x 960 the scale is 540 / 480 = 1.125, the
    // height 303.75 rounds to 304, and the bar above is (960 - 304) / 2 = 328.
    ScreenFit fit;
  };
  const Case cases[] = {
      {"exact", {480, 270}, {960, 540}, {0, 0, 960, 540}},
      {"landscape in portrait", {480, 270}, {540, 960}, {0, 328, 540, 304}},
      {"portrait in landscape", {270, 480}, {1920, 1080}, {656, 0, 608, 1080}},
      {"landscape in a square", {480, 270}, {800, 800}, {0, 175, 800, 450}},
      {"portrait in a square", {270, 480}, {800, 800}, {175, 0, 450, 800}},
      {"wider than the screen", {480, 270}, {1500, 700}, {128, 0, 1244, 700}},
      {"an output smaller than the screen", {480, 270}, {240, 240}, {0, 52, 240, 135}},
      {"an odd bar splits with the extra pixel below", {480, 270}, {480, 271}, {0, 0, 480, 270}},
      {"no output", {480, 270}, {0, 0}, {0, 0, 0, 0}},
      {"no screen", {0, 0}, {640, 360}, {0, 0, 640, 360}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fit_screen(c.screen, c.output), c.fit);
  }
}

TEST(Screen, OutputPointsMapThroughTheFit) {
  const ScreenSize screen{480, 270};
  const ScreenFit fit = fit_screen(screen, {540, 960});
  const struct {
    Vec2 output, on_screen;
  } cases[] = {
      {{0.0f, 328.0f}, {0.0f, 0.0f}},
      {{540.0f, 632.0f}, {480.0f, 270.0f}},
      {{270.0f, 480.0f}, {240.0f, 135.0f}},
      // On the bar above: above the screen.
      {{270.0f, 100.0f}, {240.0f, -202.5f}},
  };
  for (const auto& c : cases) {
    // Points on a bar are not clamped. The mapping uses the rounded height of the fit: y 100 gives
    // (100 - 328) * 270 / 304 = -202.5.
    const Vec2 p = fit.output_to_screen(c.output, screen);
    EXPECT_NEAR(p.x, c.on_screen.x, 1e-3f);
    EXPECT_NEAR(p.y, c.on_screen.y, 1e-3f);
  }
}

}  // namespace
}  // namespace engine
