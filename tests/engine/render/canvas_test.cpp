/*
 * Checks that a region drawn from a texture shows its own texels and none of their neighbours, for
 * several texture widths. Each round puts one drawing node into a fresh tree, the fixture's drawer
 * and renderer turn the tree into a frame, and the frame is read back and compared column by
 * column with the values the strip was filled with.
 */
#include "engine/render/canvas.h"

#include "engine/render/texture.h"
#include "tests/engine/render/render_test_util.h"

namespace engine::test {
namespace {

// Draws one region of a texture, four times larger, at the screen's corner.
class Region : public Node2D {
 public:
  Region(const Texture& texture, Rect2 source) : texture_(texture), source_(source) { set_drawing(); }
  void _draw(Canvas& canvas) override {
    canvas.draw_texture_rect_region(texture_, {{0, 0}, source_.size * 4.0f}, source_);
  }

 private:
  // Held by reference, so the texture must outlive the node; the test declares it before the tree.
  const Texture& texture_;
  Rect2 source_;
};

using CanvasTest = RenderFixture;

TEST_F(CanvasTest, RegionsShowExactlyTheirTexelsWhateverTheTextureSize) {
  for (int width : {100, 141, 227}) {
    // Texel x has red x and green x / 256, so every texel is told apart.
    Image strip{width, 2, std::vector<uint8_t>(size_t(width) * 8)};
    for (int i = 0; i < width * 2; ++i) {
      strip.rgba[size_t(i) * 4] = uint8_t((i % width) % 256);
      strip.rgba[size_t(i) * 4 + 1] = uint8_t((i % width) / 256);
      strip.rgba[size_t(i) * 4 + 2] = 7;
      strip.rgba[size_t(i) * 4 + 3] = 255;
    }
    const Texture texture(std::move(strip));
    for (int first : {0, 1, 3, 29, 51, 57, 58, width - 3}) {
      for (int count : {1, 3}) {
        SCOPED_TRACE(std::to_string(width) + ": " + std::to_string(first) + "+" + std::to_string(count));
        SceneTree t;
        t.get_root()->add_child(std::make_unique<Region>(texture, Rect2(float(first), 0, float(count), 1)));
        renderer->begin_frame();
        drawer.draw(t, *renderer);
        const Image image = *renderer->read_pixels();
        for (int x = 0; x < count * 4; ++x) {
          // Four columns show one texel: from first 57, columns 0 to 3 show texel 57 and columns 4
          // to 7 texel 58.
          const int texel = first + x / 4;
          ASSERT_EQ(pixel(image, x, 1), (Rgba{texel % 256, texel / 256, 7, 255})) << "pixel " << x;
        }
        // The first column past the region, which a neighbouring texel would colour.
        EXPECT_EQ(pixel(image, count * 4, 1), BLACK);
      }
    }
  }
}

}  // namespace
}  // namespace engine::test
