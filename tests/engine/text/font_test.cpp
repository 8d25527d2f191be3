/*
 * Checks bitmap fonts loaded from a JSON metrics file and the PNG atlas it names. The first tests
 * use the fonts in the game's asset directory and cover metrics, character coverage, the glyph
 * given for a missing character and enlargement. The fixture tests write their own metrics files
 * into a temporary directory, beside a copy of a real atlas. They pin down which file a failed
 * load is reported against and what a very small font still provides.
 */
#include "engine/text/font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/text/font_stack.h"

namespace engine {
namespace {

const std::string kFonts = std::string(GAME_SOURCE_DIR) + "/assets/fonts/";

struct FontCase {
  const char* name;
  float line_height;
};
constexpr FontCase kGameFonts[] = {
    {"spleen_6x12", 12}, {"spleen_8x16", 16}, {"spleen_16x32", 32}, {"unifont_16", 16}};

TEST(Font, CommittedAtlasesHaveSaneMetrics) {
  for (const FontCase& c : kGameFonts) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<Font> font = Font::load(kFonts + c.name + ".json");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->line_height(), c.line_height);
    EXPECT_GT(font->ascent(), 0.0f);
    EXPECT_LT(font->ascent(), font->line_height());
    EXPECT_LE(font->atlas_width(), 1024);
    EXPECT_LE(font->atlas_height(), 1024);
    ASSERT_EQ(font->atlas_pixels().size(), size_t(font->atlas_width()) * font->atlas_height() * 4);
    // Printable ASCII is 0x20 to 0x7E; 0x7F is a control character and is left out.
    for (char32_t code = 0x20; code < 0x7F; ++code) {
      const Glyph* g = font->find_glyph(code);
      ASSERT_TRUE(g) << uint32_t(code);
      EXPECT_GT(g->advance, 0.0f) << uint32_t(code);
      // Within this range the space alone has an empty atlas rectangle, yet it still needs the
      // advance checked above.
      EXPECT_EQ(g->source.size.x > 0, code != U' ') << uint32_t(code);
      // The glyph box stays inside its line.
      EXPECT_GE(g->offset.y, 0.0f) << uint32_t(code);
      EXPECT_LE(g->offset.y + g->size.y, font->line_height()) << uint32_t(code);
    }
    // Pixels are either clear or fully set: nothing was antialiased.
    const auto pixels = font->atlas_pixels();
    // Starting at byte 3 and stepping by 4 visits the alpha bytes alone. The fatal assertion stops
    // at the first bad pixel instead of reporting thousands.
    for (size_t i = 3; i < pixels.size(); i += 4) ASSERT_TRUE(pixels[i] == 0 || pixels[i] == 255) << i;
  }
}

TEST(Font, CoverageOfTheLatinAndWideFonts) {
  const auto spleen = Font::load(kFonts + "spleen_8x16.json");
  const auto small = Font::load(kFonts + "spleen_6x12.json");
  const auto unifont = Font::load(kFonts + "unifont_16.json");
  ASSERT_TRUE(spleen && small && unifont);
  for (char32_t c : std::u32string_view(U"¡¿ñçãõßäöüéèêàÿ")) EXPECT_TRUE(small->has_glyph(c)) << uint32_t(c);
  for (char32_t c : std::u32string_view(U"¡¿ñçãõßäöüéèêàœąęłńśźżčřš"))
    EXPECT_TRUE(spleen->has_glyph(c)) << uint32_t(c);
  for (char32_t c : std::u32string_view(U"ñąΑωЖяёあアー、。ＡẾ\uFFFD"))
    EXPECT_TRUE(unifont->has_glyph(c)) << uint32_t(c);
  // The fallback cases in the next test depend on this gap: ж comes from the second font of the
  // stack because this one lacks it.
  EXPECT_FALSE(spleen->has_glyph(U'ж'));
  // Wide characters take two Latin cells.
  EXPECT_EQ(unifont->glyph(U'あ').advance, 16.0f);
  EXPECT_EQ(unifont->glyph(U'A').advance, 8.0f);
}

TEST(Font, MissingGlyphsUseTheStandIn) {
  const auto spleen = Font::load(kFonts + "spleen_8x16.json");
  const auto unifont = Font::load(kFonts + "unifont_16.json");
  ASSERT_TRUE(spleen && unifont);
  // 0x10FFFD is a private-use code point that neither font has. Spleen then gives its question
  // mark, and Unifont its U+FFFD glyph.
  EXPECT_EQ(spleen->glyph(0x10FFFD).source, spleen->glyph(U'?').source);
  EXPECT_EQ(unifont->glyph(0x10FFFD).source, unifont->glyph(0xFFFD).source);

  // The null entry is dropped, so Unifont gets index 1 rather than 2.
  const FontStack stack{spleen, nullptr, unifont};
  ASSERT_EQ(stack.size(), 2u);
  struct Case {
    char32_t code;
    int font;
    char32_t drawn;
  };
  // Each case holds the code looked up, the index of the font that answers and the code whose
  // glyph is drawn. A code that no font has ends at the last font's U+FFFD.
  for (const Case& c : {Case{U'a', 0, U'a'}, Case{U'ж', 1, U'ж'}, Case{0x10FFFD, 1, 0xFFFD}}) {
    const FontStack::Found found = stack.find(c.code);
    EXPECT_EQ(found.font, c.font) << uint32_t(c.code);
    // This compares pointers, so the stack has to hand out the font's own glyph and not a copy.
    EXPECT_EQ(found.glyph, stack.font(c.font).find_glyph(c.drawn)) << uint32_t(c.code);
  }
}

TEST(Font, ScaleEnlargesMetricsButNotTheAtlasRects) {
  const auto one = Font::load(kFonts + "unifont_16.json");
  const auto two = Font::load(kFonts + "unifont_16.json", 2);
  ASSERT_TRUE(one && two);
  EXPECT_EQ(two->line_height(), 32.0f);
  const Glyph& a = one->glyph(U'あ');
  const Glyph& b = two->glyph(U'あ');
  // The source rectangle stays in atlas pixels while size, offset and advance double. The
  // enlargement therefore shows as the ratio of drawn size to source size.
  EXPECT_EQ(a.source, b.source);
  EXPECT_EQ(b.size, a.size * 2.0f);
  EXPECT_EQ(b.offset, a.offset * 2.0f);
  EXPECT_EQ(b.advance, a.advance * 2.0f);
}

class FontFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    log_set_quiet(true);  // the failures below are expected
    // The process id keeps test processes that run side by side out of each other's directory. The
    // atlas is copied under the name that the metrics in these tests refer to, replacing one left
    // by an earlier run.
    dir_ = std::filesystem::temp_directory_path() / ("font_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::filesystem::copy_file(kFonts + "spleen_6x12.png", dir_ / "atlas.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    // The quiet setting outlasts the fixture, so it is switched back for the tests that follow in
    // this process.
    log_set_quiet(false);
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path reaches a loader.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(FontFiles, LoadFailuresAreLoggedAndGiveNothing) {
  const std::string glyph = R"({"code":65,"x":0,"y":0,"w":4,"h":4,"offset_x":0,"offset_y":0,"advance":6})";
  // Wraps an atlas name and a comma-separated list of glyph objects in otherwise valid metrics, so
  // that a case can spoil one part alone.
  auto metrics = [&](const std::string& atlas, const std::string& glyphs) {
    return R"({"atlas":")" + atlas + R"(","line_height":12,"ascent":9,"glyphs":[)" + glyphs + "]}";
  };
  struct Case {
    const char* name;
    std::string text;
    // Faults in the metrics text are reported against the metrics file. An atlas that cannot be
    // read, or that is too small for a glyph, is reported under the atlas name.
    const char* failing_file;
  };
  // Each text is written to bad.json. The case whose atlas is not a picture names that same file
  // as its atlas, so bad.json stands there for the atlas. An x of 4000 is outside for sure, as the
  // committed atlases are at most 1024 wide.
  const Case cases[] = {
      {"not json", "{oops", "bad.json"},
      {"not an object", "[1,2]", "bad.json"},
      {"no atlas", R"({"line_height":12,"ascent":9,"glyphs":[]})", "bad.json"},
      {"line height as text", R"({"atlas":"atlas.png","line_height":"12","ascent":9,"glyphs":[]})",
       "bad.json"},
      {"glyph field missing", metrics("atlas.png", R"({"code":65})"), "bad.json"},
      {"negative size",
       metrics("atlas.png", R"({"code":65,"x":0,"y":0,"w":-4,"h":4,"offset_x":0,"offset_y":0,"advance":6})"),
       "bad.json"},
      {"duplicate code", metrics("atlas.png", glyph + "," + glyph), "bad.json"},
      {"missing atlas", metrics("nothing.png", glyph), "nothing.png"},
      {"atlas is not a picture", metrics("bad.json", glyph), "bad.json"},
      {"glyph outside the atlas",
       metrics("atlas.png",
               R"({"code":65,"x":4000,"y":0,"w":4,"h":4,"offset_x":0,"offset_y":0,"advance":6})"),
       "atlas.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = write("bad.json", c.text);
    ErrorCapture errors;
    EXPECT_FALSE(Font::load(path));
    // A failed load logs exactly one message, even when the cause is the atlas. The assertion is
    // fatal because the next line reads element 0.
    ASSERT_EQ(errors.errors().size(), 1u);
    EXPECT_EQ(errors.errors()[0], "Cannot load font: " + (dir_ / c.failing_file).string());
  }
  ErrorCapture errors;
  EXPECT_FALSE(Font::load((dir_ / "absent.json").string()));
  EXPECT_TRUE(errors.contains("Cannot load font: " + (dir_ / "absent.json").string()));
}

TEST_F(FontFiles, LoadsAMinimalMetricsFile) {
  const std::string path = write("tiny.json", R"({"atlas":"atlas.png","line_height":12,"ascent":9,"glyphs":[
    {"code":65,"x":1,"y":2,"w":4,"h":5,"offset_x":1,"offset_y":3,"advance":6}]})");
  ErrorCapture errors;
  const auto font = Font::load(path);
  ASSERT_TRUE(font);
  EXPECT_TRUE(errors.errors().empty());
  // The name is the atlas file name without its extension, not that of tiny.json.
  EXPECT_EQ(font->name(), "atlas");
  EXPECT_EQ(font->glyph_count(), 1u);
  EXPECT_EQ(font->glyph(U'A').source, Rect2(1, 2, 4, 5));
  // Neither the named stand-in nor '?' exists: missing glyphs are blank but advance.
  EXPECT_EQ(font->glyph(U'B').source.size, Vec2());
  EXPECT_GT(font->glyph(U'B').advance, 0.0f);
  EXPECT_EQ(font->texture_id(), 0u);
  font->set_texture_id(7);
  EXPECT_EQ(font->texture_id(), 7u);
}

}  // namespace
}  // namespace engine
