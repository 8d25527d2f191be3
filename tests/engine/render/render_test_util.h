/*
 * Takes a test from a scene tree to a colour it can compare. SetUp makes the renderer, frame()
 * draws the fixture's tree and reads the output back, and pixel() picks one colour out of it. A
 * test can also draw a tree of its own with the same renderer and drawer.
 */
#pragma once
// Helpers for render tests: a box that draws one filled rectangle, a headless frame
// of a tree, and pixel reads.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/node2d.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/headless_renderer.h"

namespace engine::test {

struct Rgba {
  // Ints let a test brace-initialise a colour from int arithmetic without narrowing.
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Rgba's namespace.
inline void PrintTo(const Rgba& c, std::ostream* os) {
  *os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

inline Rgba pixel(const Image& image, int x, int y) {
  // Rows follow each other without gaps: in a 64 wide image (2, 1) starts at byte (64 + 2) * 4 =
  // 264. The point must lie inside the image.
  const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

class Box : public Node2D {
 public:
  Box(std::string name, Rect2 rect, Color color) : Node2D(std::move(name)), rect_(rect), color_(color) {
    set_drawing();
  }
  void _draw(Canvas& canvas) override { canvas.draw_rect(rect_, color_); }

 private:
  Rect2 rect_;
  Color color_;
};

// A tree and a small headless screen, cleared to black each frame.
class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = HeadlessRenderer::create({64, 36});
    ASSERT_NE(renderer, nullptr);
  }
  Image frame() {
    renderer->begin_frame();
    drawer.draw(tree, *renderer);
    std::optional<Image> image = renderer->read_pixels();
    // ASSERT_TRUE cannot be used in a function that returns a value.
    EXPECT_TRUE(image.has_value());
    return image ? *image : Image{};
  }
  Node* root() { return tree.get_root(); }

  SceneTree tree;
  std::unique_ptr<HeadlessRenderer> renderer;
  CanvasRenderer drawer;
};

inline constexpr Rgba BLACK{0, 0, 0, 255};
inline constexpr Rgba RED{255, 0, 0, 255};
inline constexpr Rgba GREEN{0, 255, 0, 255};
inline constexpr Rgba BLUE{0, 0, 255, 255};
inline constexpr Rgba WHITE{255, 255, 255, 255};

}  // namespace engine::test
