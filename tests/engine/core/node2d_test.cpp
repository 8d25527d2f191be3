/*
 * Builds a parent and child and checks what the child takes from its parent: global position,
 * tint, draw order and visibility.
 */
#include "engine/core/node2d.h"

#include <gtest/gtest.h>

#include <numbers>

namespace engine {
namespace {

TEST(Node2D, TransformsTintsAndOrderComeDownTheTree) {
  Node2D parent;
  parent.position = {100, 50};
  parent.rotation = float(std::numbers::pi / 2);
  parent.scale = {2, 2};
  parent.modulate = Color(1, 0.5f, 1, 1);
  parent.z_index = 3;
  auto* child = parent.add_child(std::make_unique<Node2D>("child"));
  child->position = {10, 0};
  child->self_modulate = Color(0.5f, 1, 1, 1);
  child->z_index = 1;
  // Scale, turn, then shift: (10, 0) doubles to (20, 0), a quarter turn makes it (0, 20), and
  // adding (100, 50) gives (100, 70).
  const Vec2 g = child->get_global_position();
  EXPECT_NEAR(g.x, 100, 1e-4);
  EXPECT_NEAR(g.y, 70, 1e-4);  // turned a quarter and doubled
  child->set_global_position({0, 0});
  EXPECT_NEAR(child->get_global_position().x, 0, 1e-4);
  EXPECT_NEAR(child->get_global_position().y, 0, 1e-4);
  EXPECT_EQ(child->get_draw_modulate(), Color(0.5f, 0.5f, 1, 1));
  EXPECT_EQ(child->get_effective_z_index(), 4);
  parent.hide();
  EXPECT_FALSE(child->is_visible_in_tree());
}

}  // namespace
}  // namespace engine
