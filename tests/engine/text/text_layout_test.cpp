/*
 * Checks measuring, wrapping, alignment and glyph placement of text, and the reuse of a layout's
 * storage. A layout holds lines and glyph quads: a line names a half-open range of quads, and a
 * quad carries its font index, atlas rectangle, destination and colour. The expected numbers rest
 * on the fixture's two-font stack, where Latin characters advance 8 pixels, kana 16, and a line is
 * 16 high. The fonts are loaded once and shared by the tests.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/markup.h"

namespace engine {
namespace {

const std::string kLayoutFonts = std::string(GAME_SOURCE_DIR) + "/assets/fonts/";

// Spleen 8x16 first (8 px cells, 16 px lines), Unifont for the rest.
class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    latin_ = Font::load(kLayoutFonts + "spleen_8x16.json");
    wide_ = Font::load(kLayoutFonts + "unifont_16.json");
  }
  // A fatal failure in SetUp keeps the test body from running, so the tests can use both fonts
  // without checking them again.
  void SetUp() override { ASSERT_TRUE(latin_ && wide_); }
  FontStack stack() const { return FontStack{latin_, wide_}; }

  // The text of each line, read back from the quads' atlas rects.
  std::vector<std::u32string> line_texts(const TextLayout& layout, std::u32string_view inked) const {
    std::vector<std::u32string> lines;
    for (const TextLine& line : layout.lines) {
      std::u32string text;
      for (size_t q = line.first_quad; q < line.end_quad; ++q) {
        // Takes the first candidate whose glyph has the quad's font and atlas rectangle. A quad
        // that matches no candidate adds nothing, so the candidates must include each character a
        // test expects to read back.
        for (char32_t c : inked) {
          const FontStack::Found f = stack().find(c);
          if (f.font == layout.quads[q].font && f.glyph->source == layout.quads[q].source) {
            text += c;
            break;
          }
        }
      }
      lines.push_back(text);
    }
    return lines;
  }

  static inline std::shared_ptr<Font> latin_;
  static inline std::shared_ptr<Font> wide_;
};

TEST_F(TextLayoutTest, MarkupTakesNoRoom) {
  const FontStack fonts = stack();
  struct Case {
    const char* marked;
    const char* plain;
  };
  const Case cases[] = {
      {"COOLDOWN: [color=green]+1.5s[/color]", "COOLDOWN: +1.5s"},
      {"[color=#ffff0000]a[color=white]b[/color]c", "abc"},
      {"[b]kept[/b] [lb]x[rb]", "[b]kept[/b] [x]"},
      {"[color=red]two\nlines[/color]", "two\nlines"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(measure_text(fonts, c.marked), measure_text(fonts, c.plain)) << c.marked;
    // Measuring against the output of strip_markup as well makes layout and stripping agree on
    // what counts as a tag.
    EXPECT_EQ(measure_text(fonts, c.marked), measure_text(fonts, strip_markup(c.marked))) << c.marked;
  }
  // "COOLDOWN: " has 10 characters and "+1.5s" has 5, which makes 15 cells.
  EXPECT_EQ(measure_text(fonts, "COOLDOWN: [color=green]+1.5s[/color]"), Vec2(15 * 8, 16));
}

TEST_F(TextLayoutTest, MeasuresLinesAndAdvances) {
  const FontStack fonts = stack();
  struct Case {
    const char* text;
    Vec2 size;
  };
  // The size is the widest line by the number of lines. In "ab\ncdef\n" the widest is 4 * 8 = 32,
  // and the final newline opens an empty third line, giving 3 * 16 = 48. Empty text still has the
  // height of one line.
  const Case cases[] = {
      {"", {0, 16}},
      {"abc", {24, 16}},
      {"abc   ", {24, 16}},  // trailing spaces take no width
      {"  ab", {32, 16}},    // leading ones do
      {"ab\ncdef\n", {32, 48}},
      {"Жあ", {8 + 16, 16}},  // fallback glyphs advance by their own width
      {"a\tb\r", {16, 16}},   // control characters are dropped
  };
  for (const Case& c : cases) EXPECT_EQ(measure_text(fonts, c.text), c.size) << c.text;
  TextLayoutOptions spaced;
  spaced.line_spacing = 3;
  // Spacing goes between lines and not after the last one, hence two gaps for three lines.
  EXPECT_EQ(measure_text(fonts, "a\nb\nc", spaced), Vec2(8, 3 * 16 + 2 * 3));
  // Without a font there is no line height to use, so even text that is not empty measures zero.
  EXPECT_EQ(measure_text(FontStack{}, "abc"), Vec2());
}

TEST_F(TextLayoutTest, WrapsWordsAtTheMaximumWidth) {
  struct Case {
    const char* text;
    float max_width;
    std::vector<std::u32string> lines;
  };
  // "the quick" takes 9 * 8 = 72 pixels, so it fits at 80 and at exactly 72 but not at 71. In "ab
  // あいう" the first three characters take 24 and あ brings them to 40; い would reach 56, past 48.
  // The expected lines have no spaces because a space is not among the characters read back.
  const Case cases[] = {
      {"the quick brown fox", 80, {U"thequick", U"brownfox"}},
      {"the quick brown fox", 72, {U"thequick", U"brownfox"}},
      {"the quick brown fox", 71, {U"the", U"quick", U"brown", U"fox"}},
      {"aaaa bbbb", 32, {U"aaaa", U"bbbb"}},
      {"aaaa    bbbb", 40, {U"aaaa", U"bbbb"}},       // spaces at a break vanish
      {"abcdefghij", 32, {U"abcd", U"efgh", U"ij"}},  // a word wider than a line breaks anywhere
      {"one\ntwo three", 64, {U"one", U"two", U"three"}},
      {"[color=red]aaa [/color]bbb", 48, {U"aaa", U"bbb"}},
      {"あいうえお", 48, {U"あいう", U"えお"}},  // CJK breaks between characters
      {"ab あいう", 48, {U"abあ", U"いう"}},
      {"no wrap at all", 0, {U"nowrapatall"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextLayoutOptions options;
    options.max_width = c.max_width;
    const TextLayout layout = layout_text(stack(), c.text, options);
    EXPECT_EQ(line_texts(layout, U"abcdefghijklmnopqrstuvwxyzあいうえお"), c.lines);
    for (const TextLine& line : layout.lines) {
      // A maximum of 0 means no wrapping, so there is no limit to hold the line to.
      if (c.max_width > 0) {
        EXPECT_LE(line.width, c.max_width);
      }
      // Every line starts again in the first cell.
      if (line.end_quad > line.first_quad) {
        // One cell is 8 pixels. The bound leaves room for the glyph's own offset, yet a space
        // carried over from the break would push the first glyph past it.
        EXPECT_LT(layout.quads[line.first_quad].dest.position.x, 8.0f);
      }
    }
    EXPECT_EQ(layout.size.y, 16.0f * float(c.lines.size()));
  }
}

TEST_F(TextLayoutTest, AlignsLines) {
  struct Case {
    TextAlign align;
    float max_width;
    float second_line_x;  // "ab" under "abcd"
  };
  // Without a maximum, lines align within the widest one: (32 - 16) / 2 = 8 for the centre and 32
  // - 16 = 16 for the right. With 40 these become 12 and 24. With 35 the centre would be 9.5 and
  // is rounded down to 9, which keeps glyphs on whole pixels.
  const Case cases[] = {
      {TextAlign::LEFT, 0, 0},     {TextAlign::CENTER, 0, 8},  {TextAlign::RIGHT, 0, 16},
      {TextAlign::CENTER, 40, 12}, {TextAlign::RIGHT, 40, 24}, {TextAlign::CENTER, 35, 9},
  };
  for (const Case& c : cases) {
    TextLayoutOptions options;
    options.align = c.align;
    options.max_width = c.max_width;
    const TextLayout layout = layout_text(stack(), "abcd\nab", options);
    ASSERT_EQ(layout.lines.size(), 2u);
    const GlyphQuad& first = layout.quads[layout.lines[1].first_quad];
    // Taking away the glyph's own offset leaves the x at which the line starts.
    EXPECT_EQ(first.dest.position.x - latin_->glyph(U'a').offset.x, c.second_line_x) << int(c.align);
    EXPECT_EQ(first.dest.position.y, 16 + latin_->glyph(U'a').offset.y);
    // The size is that of the text, 4 * 8 by 2 * 16, even where the maximum width is larger.
    EXPECT_EQ(layout.size, Vec2(32, 32));
  }
}

TEST_F(TextLayoutTest, QuadsCarryColoursAndSitOnTheBaseline) {
  TextLayoutOptions options;
  options.color = Color::rgba8(0xac, 0xaa, 0xaa);
  options.uppercase = true;
  const TextLayout layout = layout_text(stack(), "a[color=green]ж[/color]é", options);
  ASSERT_EQ(layout.quads.size(), 3u);
  const Color colors[] = {options.color, *named_color("green"), options.color};
  const Glyph* glyphs[] = {&latin_->glyph(U'A'), &wide_->glyph(U'Ж'), &latin_->glyph(U'É')};
  const int fonts[] = {0, 1, 0};
  // The first font sets the baseline. A glyph from the second font moves by the difference of the
  // ascents, so that both stand on the same line.
  const float baseline_shift = latin_->ascent() - wide_->ascent();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const GlyphQuad& q = layout.quads[size_t(i)];
    EXPECT_EQ(q.color, colors[i]);
    EXPECT_EQ(q.font, fonts[i]);
    EXPECT_EQ(q.source, glyphs[i]->source);
    EXPECT_EQ(q.dest.size, glyphs[i]->size);
    // The fallback Ж advances 8 like the Latin letters, so glyph i starts at 8 * i.
    EXPECT_EQ(q.dest.position.x, 8.0f * float(i) + glyphs[i]->offset.x);
    EXPECT_EQ(q.dest.position.y, glyphs[i]->offset.y + (fonts[i] == 1 ? baseline_shift : 0.0f));
  }
  // Tag names are not upper-cased into text, and markup can be turned off.
  options.markup = false;
  // With markup off, the 11 characters of the tag are laid out as text.
  EXPECT_EQ(layout_text(stack(), "[color=red]", options).size.x, 11 * 8);
}

TEST_F(TextLayoutTest, RelayoutReusesStorage) {
  TextLayout layout;
  TextLayoutOptions options;
  options.max_width = 40;
  // This text needs more quads and lines than the next one. The second layout therefore fits in
  // the storage already there, and the data pointers must not move.
  layout_text(stack(), "first text, [color=red]long[/color] enough to wrap", options, layout);
  const GlyphQuad* quads = layout.quads.data();
  const TextLine* lines = layout.lines.data();
  // A layout made from scratch supplies the expected size and quad count, which would differ if
  // anything of the first text were left behind.
  const TextLayout fresh = layout_text(stack(), "short", options);
  layout_text(stack(), "short", options, layout);
  EXPECT_EQ(layout.quads.data(), quads);
  EXPECT_EQ(layout.lines.data(), lines);
  EXPECT_EQ(layout.size, fresh.size);
  EXPECT_EQ(layout.quads.size(), fresh.quads.size());
}

}  // namespace
}  // namespace engine
