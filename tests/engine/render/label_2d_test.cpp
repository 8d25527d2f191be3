/*
 * Lays out a label with colour markup, draws it through the render fixture and searches column
 * ranges of the frame for exact colours. Searching ranges keeps the test free of the glyphs'
 * shapes, while the size and the pivot fix where each range lies.
 */
#include "engine/render/label_2d.h"

#include <filesystem>

#include "engine/text/font.h"
#include "tests/engine/render/render_test_util.h"

namespace engine::test {
namespace {

using Label2DTest = RenderFixture;

// The columns [x0, x1) of the frame where a pixel of this colour shows.
bool shows(const Image& image, int x0, int x1, Rgba colour) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (pixel(image, x, y) == colour) return true;
    }
  }
  return false;
}

TEST_F(Label2DTest, DrawsMarkupColoursFromTheFontAtlas) {
  const std::filesystem::path file = std::filesystem::path(GAME_SOURCE_DIR) / "assets/fonts/spleen_8x16.json";
  auto font = std::make_shared<FontStack>(FontStack{Font::load(file.string())});
  ASSERT_FALSE(font->empty());
  auto* label = root()->add_child(std::make_unique<Label2D>("label", "[color=red]AA[/color]BB"));
  label->font = font;
  label->position = {32, 18};
  // The 32 x 16 text is centred on (32, 18) and so covers columns 16 to 47.
  label->pivot = {0.5f, 0.5f};
  // Colours the text outside the tag: the As stay red, the Bs turn green.
  label->options.color = Color(0, 1, 0);
  EXPECT_EQ(label->get_size(), Vec2(32, 16));  // four 8 px glyphs on one 16 px line

  Image image = frame();
  EXPECT_TRUE(shows(image, 16, 32, RED));
  EXPECT_FALSE(shows(image, 16, 32, GREEN));
  EXPECT_TRUE(shows(image, 32, 48, GREEN));
  EXPECT_FALSE(shows(image, 0, 16, GREEN) || shows(image, 48, 64, GREEN));

  label->text = "B";  // laid out again
  EXPECT_EQ(label->get_size(), Vec2(8, 16));
  image = frame();
  EXPECT_FALSE(shows(image, 0, 64, RED));
  // One glyph of 8 px centred on 32 covers columns 28 to 35.
  EXPECT_TRUE(shows(image, 28, 36, GREEN));
}

}  // namespace
}  // namespace engine::test
