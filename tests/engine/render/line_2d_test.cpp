/*
 * Draws polylines and reads single pixels to see where they lie, how wide they are and how they
 * are coloured. The first test uses a tree for each case, the second the fixture's own tree and
 * frame().
 */
#include "engine/render/line_2d.h"

#include "tests/engine/render/render_test_util.h"

namespace engine::test {
namespace {

using Line2DTest = RenderFixture;

TEST_F(Line2DTest, PointsInTheNodesSpaceOrInTheWorld) {
  struct Case {
    bool world_space;
    int drawn_at;
  };
  // The parent stands at x 30, so points from 2 to 12 show at 32 to 42 in the node's space and
  // stay at 2 to 12 in world space. Each case also checks that the other place is dark.
  for (const Case& c : {Case{false, 36}, Case{true, 6}}) {
    SCOPED_TRACE(c.world_space);
    SceneTree t;
    auto* holder = t.get_root()->add_child(std::make_unique<Node2D>("projectile"));
    holder->position = {30, 0};
    auto* line = holder->add_child(std::make_unique<Line2D>("trail"));
    line->points = {{2, 10}, {12, 10}};
    line->width = 4;
    line->default_color = Color(0, 1, 0);
    line->world_space = c.world_space;
    renderer->begin_frame();
    drawer.draw(t, *renderer);
    const Image image = *renderer->read_pixels();
    EXPECT_EQ(pixel(image, c.drawn_at, 10), GREEN);
    EXPECT_EQ(pixel(image, c.drawn_at, 13), BLACK);  // 4 wide: rows 8 to 11
    EXPECT_EQ(pixel(image, c.world_space ? 36 : 6, 10), BLACK);
  }
}

TEST_F(Line2DTest, GradientAndWidthCurveFollowThePoints) {
  auto* line = root()->add_child(std::make_unique<Line2D>("beam"));
  line->points = {{0, 10}, {30, 10}, {60, 10}};
  line->width = 8;
  line->gradient = Gradient{{0.0f, Color(1, 0, 0)}, {1.0f, Color(0, 0, 1)}};
  // The width falls from 8, rows 6 to 13, to 8 * 0.25 = 2, rows 9 and 10, so row 7 is lit at the
  // start and dark at the end.
  line->width_curve = Curve{{0.0f, 1.0f}, {1.0f, 0.25f}};
  const Image image = frame();
  // Colours blend along the line, so only their leaning is exact.
  const Rgba start = pixel(image, 1, 7), end = pixel(image, 58, 10);
  EXPECT_TRUE(start.r > 230 && start.b < 25) << start.r << " " << start.b;  // full width at the start
  EXPECT_TRUE(end.b > 230 && end.r < 25) << end.r << " " << end.b;
  EXPECT_EQ(pixel(image, 58, 7), BLACK);  // a quarter of the width at the end
}

}  // namespace
}  // namespace engine::test
