#include "engine/render/screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Screen, FollowsTheWindowsShape) {
  struct Case {
    int w, h;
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

}  // namespace
}  // namespace engine
