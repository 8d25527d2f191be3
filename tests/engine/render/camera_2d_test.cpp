/*
 * Checks where a camera's view ends up and which camera a tree uses. The view is the screen size
 * times zoom, centred on the camera's world position and then pushed inside the limits; the
 * conversions between world and screen follow from that rectangle. The tree remembers the order in
 * which cameras were made current, so an earlier one can take over.
 */
#include "engine/render/camera_2d.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/core/value_json.h"
#include "engine/render/headless_renderer.h"

namespace engine {
namespace {

void expect_near(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(Camera2D, LimitsHoldTheViewAndZoomScalesIt) {
  // Not passed to the cameras, yet the expected centres rest on its 480x270 size, so change them
  // together.
  auto renderer = HeadlessRenderer::create({480, 270});
  ASSERT_NE(renderer, nullptr);
  struct Case {
    const char* name;
    Vec2 aim, zoom;
    int left, top, right, bottom;
    Vec2 center;
  };
  constexpr int N = Camera2D::NO_LIMIT;
  // Limits keep the centre half a view from each edge: at zoom 1 that is 240 and 135, so the far
  // corner stops at 1000 - 240 = 760 and 1000 - 135 = 865. At zoom 4 the view is 1920 wide, more
  // than the 1000 allowed, so it takes the middle, 500.
  const Case cases[] = {
      {"free", {100, 50}, {1, 1}, -N, -N, N, N, {100, 50}},
      {"held at the top-left", {100, 50}, {1, 1}, 0, 0, 1000, 1000, {240, 135}},
      {"held at the bottom-right", {990, 990}, {1, 1}, 0, 0, 1000, 1000, {760, 865}},
      {"zoomed in sees less, so reaches nearer the edge",
       {100, 50},
       {0.5f, 0.5f},
       0,
       0,
       1000,
       1000,
       {120, 67.5f}},
      {"zoomed out past the limits is centred", {100, 50}, {4, 4}, 0, 0, 1000, 1000, {500, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneTree tree;
    auto* holder = tree.get_root()->add_child(std::make_unique<Node2D>("player"));
    holder->position = c.aim;
    // The camera stays at its parent's origin, so the parent's position is the aim.
    auto* camera = holder->add_child(std::make_unique<Camera2D>("camera"));
    camera->zoom = c.zoom;
    camera->limit_left = c.left;
    camera->limit_top = c.top;
    camera->limit_right = c.right;
    camera->limit_bottom = c.bottom;
    expect_near(camera->get_screen_center(), c.center);
    const Vec2 view_size = Vec2{480, 270} * c.zoom;
    expect_near(camera->get_view_rect().size, view_size);
    // The screen's centre shows the screen centre point; conversions invert.
    expect_near(camera->world_to_screen(c.center), {240, 135});
    expect_near(camera->screen_to_world(camera->world_to_screen({7, 9})), {7, 9});
    expect_near(camera->screen_to_world({0, 0}), c.center - view_size * 0.5f);
  }
}

TEST(Camera2D, TheCameraMadeCurrentLastIsUsedWhileItLives) {
  SceneTree tree;
  auto* a = tree.get_root()->add_child(std::make_unique<Camera2D>("a"));
  auto* b = tree.get_root()->add_child(std::make_unique<Camera2D>("b"));
  // Being in the tree is not enough to make a camera current.
  EXPECT_EQ(Camera2D::get_current(tree), nullptr);
  b->make_current();
  a->make_current();
  EXPECT_EQ(Camera2D::get_current(tree), a);
  EXPECT_FALSE(b->is_current());
  // The removal is deferred, so a step must pass before the other camera takes over.
  a->queue_free();
  tree.step(1.0 / 60);
  EXPECT_EQ(Camera2D::get_current(tree), b);  // the one before takes over again
  EXPECT_TRUE(b->set("current", false));
  EXPECT_EQ(Camera2D::get_current(tree), nullptr);
}

}  // namespace
}  // namespace engine
