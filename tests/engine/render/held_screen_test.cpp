#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/texture.h"
#include "tests/engine/render/render_test_util.h"

namespace engine {
namespace {

using test::Rgba;

constexpr Rgba HELD_BAR{0, 0, 255, 255};
constexpr Rgba HELD_FILL{255, 0, 0, 255};
constexpr Rgba HELD_MARK{0, 255, 0, 255};

Image held_mark_picture(int side) {
  Image image{side, side, {}};
  for (int i = 0; i < side * side; ++i) image.rgba.insert(image.rgba.end(), {0, 255, 0, 255});
  return image;
}

// A square output holding a landscape screen: the picture at scale 1 with bars above and
// below, where a picture copied at scale 1 would take the headless canvas's own fast
// path into memory.
class HeldScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = HeadlessRenderer::create({64, 64});
    ASSERT_NE(renderer, nullptr);
    renderer->clear_color = Color(0, 0, 1);
    renderer->screen_changed.connect([this](ScreenSize s) { heard.push_back(s); });
  }
  // Fills the logical screen and beyond, with a mark copied into its corner.
  void draw() {
    renderer->begin_frame();
    Canvas& canvas = renderer->canvas();
    const Vec2 scale = renderer->output_scale();
    const Transform2D view{{scale.x, 0.0f}, {0.0f, scale.y}, {}};
    canvas.begin_item(view, view, Color());
    canvas.draw_rect({-10.0f, -10.0f, 100.0f, 100.0f}, Color(1, 0, 0));
    canvas.draw_texture(mark, {0.0f, 0.0f});
    canvas.flush();
  }
  // The whole output, bars included.
  Image whole_output() const {
    Image whole{64, 64, std::vector<uint8_t>(64 * 64 * 4)};
    SDL_RenderSetViewport(renderer->sdl(), nullptr);
    EXPECT_EQ(
        SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, whole.rgba.data(), 64 * 4), 0);
    return whole;
  }

  std::unique_ptr<HeadlessRenderer> renderer;
  std::vector<ScreenSize> heard;
  const Texture mark{held_mark_picture(2)};
};

TEST_F(HeldScreenTest, AHeldScreenDrawsInItsPlaceBetweenBarsAndFollowsTheOutputWhenLetGo) {
  renderer->hold_screen(ScreenSize{64, 36});
  EXPECT_EQ(renderer->screen_size(), (ScreenSize{64, 36}));
  EXPECT_EQ(renderer->output_fit(), (ScreenFit{0, 14, 64, 36}));
  EXPECT_EQ(renderer->output_size(), (ScreenSize{64, 36}));
  EXPECT_EQ(heard, std::vector<ScreenSize>{(ScreenSize{64, 36})});

  draw();
  // A screenshot is the picture without its bars.
  const std::optional<Image> shot = renderer->read_pixels();
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->width, 64);
  EXPECT_EQ(shot->height, 36);
  EXPECT_EQ(test::pixel(*shot, 0, 0), HELD_MARK);
  EXPECT_EQ(test::pixel(*shot, 63, 35), HELD_FILL);
  // Drawing past the screen's edges stays off the bars, and the mark lands in the
  // picture's corner, not the output's.
  const Image whole = whole_output();
  const struct {
    int y;
    Rgba left, right;
  } rows[] = {{0, HELD_BAR, HELD_BAR},    {13, HELD_BAR, HELD_BAR},   {14, HELD_MARK, HELD_FILL},
              {15, HELD_MARK, HELD_FILL}, {16, HELD_FILL, HELD_FILL}, {49, HELD_FILL, HELD_FILL},
              {50, HELD_BAR, HELD_BAR},   {63, HELD_BAR, HELD_BAR}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.y);
    EXPECT_EQ(test::pixel(whole, 0, row.y), row.left);
    EXPECT_EQ(test::pixel(whole, 63, row.y), row.right);
  }

  renderer->hold_screen(std::nullopt);
  EXPECT_EQ(renderer->screen_size(), (ScreenSize{64, 64}));
  EXPECT_EQ(renderer->output_fit(), (ScreenFit{0, 0, 64, 64}));
  EXPECT_EQ(heard.back(), (ScreenSize{64, 64}));
  draw();
  const Image after = whole_output();
  EXPECT_EQ(test::pixel(after, 0, 0), HELD_MARK);
  EXPECT_EQ(test::pixel(after, 0, 2), HELD_FILL);
  EXPECT_EQ(test::pixel(after, 63, 63), HELD_FILL);
}

}  // namespace
}  // namespace engine
