/*
 * Parses colour texts from a table, compares each channel, and expects to_html to give text that
 * parses back to the equal colour.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, ParsesTheGameForms) {
  struct Case {
    const char* text;
    Color expected;
  };
  // Eight digits start with alpha: #b4cc7171 has alpha b4 and red cc. Three digits are doubled, so
  // 666 means 666666. The # is optional.
  const Case cases[] = {
      {"#6affffff", Color(1, 1, 1, 0x6a / 255.0f)},
      {"#b4cc7171", Color(0xcc / 255.0f, 0x71 / 255.0f, 0x71 / 255.0f, 0xb4 / 255.0f)},
      {"#6297c5", Color(0x62 / 255.0f, 0x97 / 255.0f, 0xc5 / 255.0f, 1)},
      {"666", Color(0x66 / 255.0f, 0x66 / 255.0f, 0x66 / 255.0f, 1)},
      {"#F00", Color(1, 0, 0, 1)},
      {"ff000080", Color(0, 0, 0x80 / 255.0f, 1)},
  };
  for (const Case& c : cases) {
    auto parsed = Color::parse(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_NEAR(parsed->r, c.expected.r, 1e-6) << c.text;
    EXPECT_NEAR(parsed->g, c.expected.g, 1e-6) << c.text;
    EXPECT_NEAR(parsed->b, c.expected.b, 1e-6) << c.text;
    EXPECT_NEAR(parsed->a, c.expected.a, 1e-6) << c.text;
    EXPECT_EQ(Color::parse(parsed->to_html()), parsed) << c.text;
  }
  // Wrong digit counts (0, 2, 5) and letters beyond f are refused.
  for (const char* bad : {"", "#", "#12", "#12345", "#ggg", "red"}) EXPECT_FALSE(Color::parse(bad)) << bad;
}

}  // namespace
}  // namespace engine
