/*
 * Runs HeadlessLoop over a scene tree for a set number of frames and checks what was stepped,
 * drawn and saved. Nodes go into the fixture's tree first, then the loop runs, then pixels and
 * counters are read back. One test gives the loop no renderer, so stepping is checked apart from
 * drawing.
 */
#include "engine/core/log.h"
#include "engine/platform/headless_loop.h"
#include "tests/engine/io/temp_dir.h"
#include "tests/engine/render/render_test_util.h"

namespace engine::test {
namespace {

class Counter : public Node {
 public:
  using Node::Node;
  double time = 0.0;

 protected:
  void _process(double delta) override { time += delta; }
};

using HeadlessLoopTest = RenderFixture;

TEST_F(HeadlessLoopTest, RunsTheFramesAskedAtAFixedStepAndDrawsEach) {
  auto* counter = root()->add_child(std::make_unique<Counter>("counter"));
  auto* box = root()->add_child(std::make_unique<Box>("box", Rect2{0, 0, 4, 4}, Color(0, 1, 0)));
  renderer->clear_color = Color(0, 0, 1);
  HeadlessLoop loop(tree, renderer.get(), 30);
  std::vector<Rgba> seen;
  // Called after the frame is drawn, so a move shows one frame later: first the box covers x 0 to
  // 4 and pixel (1, 1) is green, then it covers 8 to 12 and the blue clear colour shows there.
  loop.frame_drawn.connect([&] {
    const std::optional<Image> image = renderer->read_pixels();
    seen.push_back(pixel(*image, 1, 1));
    box->position.x += 8;  // moves for the next frame
  });
  EXPECT_EQ(loop.run(), 30);
  EXPECT_FALSE(loop.run_one_frame());
  EXPECT_EQ(tree.get_frame(), 30u);
  // 30 steps of 1/60 s.
  EXPECT_NEAR(counter->time, 0.5, 1e-9);
  ASSERT_EQ(seen.size(), 30u);
  EXPECT_EQ(seen[0], GREEN);
  EXPECT_EQ(seen[1], BLUE);
}

TEST_F(HeadlessLoopTest, ScreenshotsAreThePicturesDrawn) {
  TempDir dir;
  // Fills the bottom right corner of the 64x36 picture, so a cropped or flipped file would fail.
  root()->add_child(std::make_unique<Box>("box", Rect2{60, 30, 4, 6}, Color(1, 0, 0)));
  HeadlessLoop loop(tree, renderer.get(), 3);
  loop.run();
  ASSERT_TRUE(renderer->save_screenshot(dir / "shot.png"));
  const std::optional<Image> shot = load_png(dir / "shot.png");
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->width, 64);
  EXPECT_EQ(shot->height, 36);
  EXPECT_EQ(pixel(*shot, 63, 35), RED);
  EXPECT_EQ(pixel(*shot, 0, 0), BLACK);

  ErrorCapture errors;
  EXPECT_FALSE(renderer->save_screenshot(dir / "missing_folder" / "x" / "shot.png"));
  EXPECT_TRUE(errors.contains("shot.png"));
}

TEST(HeadlessLoop, StepsWithoutARenderer) {
  SceneTree tree;
  HeadlessLoop loop(tree, nullptr, 5);
  EXPECT_EQ(loop.run(), 5);
  EXPECT_EQ(tree.get_frame(), 5u);
}

}  // namespace
}  // namespace engine::test
