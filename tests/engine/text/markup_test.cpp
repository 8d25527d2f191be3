/*
 * Checks the parser that splits marked-up text into runs of one colour, the function that removes
 * markup, and the lookup of colour names. Colour tags nest, and an unclosed one lasts to the end
 * of the text. Whatever is not a recognised tag comes through as literal text.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kBase = Color::rgba8(0xac, 0xaa, 0xaa);
constexpr Color kGreen = Color::rgba8(0, 255, 0);
constexpr Color kRed = Color::rgba8(255, 0, 0);
constexpr Color kWhite = Color::rgba8(255, 255, 255);

TEST(Markup, ParsesColourRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> expected;
  };
  // A rejected tag joins the text around it, so it gives one run and not several. With eight hex
  // digits alpha comes first: #80ff0000 is red with alpha 128 / 255.
  const Case cases[] = {
      {"plain", {{"plain", kBase}}},
      {"", {}},
      {"COOLDOWN: [color=green]+1.5s[/color]", {{"COOLDOWN: ", kBase}, {"+1.5s", kGreen}}},
      {"[color=red]-5[/color] armor", {{"-5", kRed}, {" armor", kBase}}},
      {"a[color=white]b[color=red]c[/color]d[/color]e",
       {{"a", kBase}, {"b", kWhite}, {"c", kRed}, {"d", kWhite}, {"e", kBase}}},
      {"[color=#ff0000]x[/color][color=#80ff0000]y[/color][color=#0f0]z",
       {{"x", kRed}, {"y", Color(1, 0, 0, 128 / 255.0f)}, {"z", kGreen}}},
      {"[color=GREEN]x", {{"x", kGreen}}},
      {"unclosed [color=green]to the end", {{"unclosed ", kBase}, {"to the end", kGreen}}},
      {"[b]bold[/b] [url=x]", {{"[b]bold[/b] [url=x]", kBase}}},
      {"stray [/color] close", {{"stray [/color] close", kBase}}},
      {"bad [color=nosuch]x[color=#12]y[color=]z", {{"bad [color=nosuch]x[color=#12]y[color=]z", kBase}}},
      {"hex needs # [color=fff]", {{"hex needs # [color=fff]", kBase}}},
      {"[lb]color=red[rb] shown", {{"[color=red] shown", kBase}}},
      {"open [ bracket [[color=red]r", {{"open [ bracket [", kBase}, {"r", kRed}}},
      {"end [color=red", {{"end [color=red", kBase}}},
      {"ü[color=red]ж[/color]あ", {{"ü", kBase}, {"ж", kRed}, {"あ", kBase}}},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_markup(c.text, kBase), c.expected) << c.text;
}

TEST(Markup, NestingDeeperThanTheStackStaysLiteral) {
  std::string text;
  // The bound is inclusive, so this opens kMaxDepth + 1 tags. The last one finds the stack full
  // and stays in the text, drawn in the red of the tags before it.
  for (int i = 0; i <= MarkupReader::kMaxDepth; ++i) text += "[color=red]";
  text += "x";
  const std::vector<TextRun> runs = parse_markup(text);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "[color=red]x");
  EXPECT_EQ(runs[0].color, kRed);
}

TEST(Markup, StripsTags) {
  // The bracket escapes turn into plain brackets, while [i] is not a known tag and survives.
  EXPECT_EQ(strip_markup("MAX_STACK: [color=green]2/3[/color] [lb]x[rb] [i]"), "MAX_STACK: 2/3 [x] [i]");
}

TEST(Markup, NamesCommonColours) {
  for (const char* name :
       {"white", "black", "red", "green", "blue", "yellow", "gray", "grey", "orange", "aqua", "purple"}) {
    EXPECT_TRUE(named_color(name)) << name;
  }
  // Both spellings give one colour, and letter case does not matter.
  EXPECT_EQ(named_color("gray"), named_color("Grey"));
  // A name has to match as a whole; beginning with green is not enough.
  EXPECT_FALSE(named_color("greenish"));
}

}  // namespace
}  // namespace engine
