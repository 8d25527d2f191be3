/*
 * Moves kinematic bodies against walls and checks where they stop, what velocity is left and what
 * contact is reported. The sliding and corner tests run on both static bodies and tile walls,
 * which must behave alike. A table then covers layers and masks, and a long random walk checks
 * that no move ends inside an obstacle. Moves are called directly, without a running game loop.
 */
#include "engine/physics/kinematic_body_2d.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/tile_walls.h"
#include "tests/engine/physics/physics_scene.h"

namespace engine {
namespace {

using namespace physics_test;

// Slack in pixels for resting positions; velocities are held to a tighter 1e-3.
constexpr float kNear = 0.05f;

enum class Wall { BODY, TILES };
enum class Shape { CIRCLE, BOX };

// Both shapes reach 5 px from their centre along each axis, so one expected position serves for
// both.
std::unique_ptr<CollisionShape2D> body_shape(Shape shape) {
  return shape == Shape::CIRCLE ? CollisionShape2D::circle(5) : CollisionShape2D::rectangle({5, 5});
}

// Solid where y >= 0 (and, for a corner, where x >= 0 too), within ±320 px.
void build_walls(Node* root, Wall kind, bool corner) {
  if (kind == Wall::BODY) {
    // Centre and half extents: this box spans x from -320 to 320 and y from 0 to 100. The corner
    // box spans x from 0 to 100 and y from -320 to 0.
    add_wall(root, {0, 50}, {320, 50});
    if (corner) add_wall(root, {50, -160}, {50, 160});
    return;
  }
  auto* tiles = root->add_child(std::make_unique<TileWalls>());
  tiles->set_collision_mask(0);
  std::vector<TileCell> cells;
  // Forty cells of 16 px cover x from -320 to 320, and the row's top edge is at y = 0 like that of
  // the body wall.
  for (int x = -20; x < 20; ++x) cells.push_back({x, 0});
  if (corner) {
    for (int y = -20; y < 0; ++y) cells.push_back({0, y});
  }
  tiles->set_cell_size({16, 16});
  tiles->set_cells(cells);
}

// Layer 0 with mask 1: the body is stopped by things on layer 1 but is on no layer itself.
KinematicBody2D* add_mover(Node* root, Vec2 at, Shape shape) {
  return add_object<KinematicBody2D>(root, at, 0, 1, body_shape(shape));
}

TEST(KinematicBody2D, SlidesAlongAWallHitAt45Degrees) {
  for (Wall wall : {Wall::BODY, Wall::TILES}) {
    for (Shape shape : {Shape::CIRCLE, Shape::BOX}) {
      SceneTree tree;
      build_walls(tree.get_root(), wall, false);
      KinematicBody2D* body = add_mover(tree.get_root(), {-100, -20}, shape);
      Vec2 left;
      // The full velocity is passed anew on each call. In 120 moves x goes from -100 to 20, while
      // y goes from -20 to -5 in 15 moves and stays there, with the 5 px shape resting on the
      // wall.
      for (int i = 0; i < 120; ++i) left = body->move_and_slide({60, 60});  // 1 px a tick each way
      const std::string label = (wall == Wall::BODY ? "body " : "tiles ") + std::to_string(int(shape));
      EXPECT_NEAR(body->position.x, 20.0f, kNear) << label;
      EXPECT_NEAR(body->position.y, -5.0f, kNear) << label;
      EXPECT_NEAR(left.x, 60.0f, 1e-3f) << label;
      EXPECT_NEAR(left.y, 0.0f, 1e-3f) << label;
      EXPECT_TRUE(body->is_on_wall()) << label;
    }
  }
}

TEST(KinematicBody2D, StopsInACorner) {
  for (Wall wall : {Wall::BODY, Wall::TILES}) {
    // The first velocity reaches both walls together; the others reach one wall first and must
    // slide along it into the corner. The slowest approach, 35 px at half a pixel a tick, takes 70
    // of the 240 moves.
    for (Vec2 velocity : {Vec2{60, 60}, Vec2{120, 30}, Vec2{30, 120}}) {
      SceneTree tree;
      build_walls(tree.get_root(), wall, true);
      KinematicBody2D* body = add_mover(tree.get_root(), {-40, -40}, Shape::CIRCLE);
      Vec2 left = velocity;
      for (int i = 0; i < 240; ++i) left = body->move_and_slide(velocity);
      EXPECT_NEAR(body->position.x, -5.0f, kNear);
      EXPECT_NEAR(body->position.y, -5.0f, kNear);
      EXPECT_NEAR(left.length(), 0.0f, 1e-3f);
    }
  }
}

TEST(KinematicBody2D, WhatStopsAMovingBody) {
  struct Case {
    const char* label;
    uint32_t mover_layer, mover_mask;
    bool obstacle_moves;  // a kinematic body rather than a static one
    uint32_t obstacle_layer;
    bool stopped;
  };
  // The mover's mask against the obstacle's layer decides: mask 2 and layer 1 share no bit, so the
  // mover passes. The mover's own layer does not matter, as the fifth case shows with layer 0.
  const Case cases[] = {
      {"wall on the mask", 1, 1, false, 1, true},       {"wall on another layer", 1, 2, false, 1, false},
      {"no layer, no mask", 0, 0, false, 1, false},     {"wall without a layer", 1, 1, false, 0, false},
      {"moving body on the mask", 0, 1, true, 1, true}, {"moving body off the mask", 0, 2, true, 1, false},
  };
  for (const Case& c : cases) {
    SceneTree tree;
    CollisionObject2D* obstacle;
    if (c.obstacle_moves) {
      obstacle = add_object<KinematicBody2D>(tree.get_root(), {20, 0}, c.obstacle_layer, 0,
                                             CollisionShape2D::rectangle({5, 50}));
    } else {
      obstacle = add_wall(tree.get_root(), {20, 0}, {5, 50}, c.obstacle_layer);
    }
    auto* mover = add_object<KinematicBody2D>(tree.get_root(), {0, 0}, c.mover_layer, c.mover_mask,
                                              CollisionShape2D::circle(5));
    tree.step(TICK);  // moving bodies block from where the last step saw them
    // Takes a distance in pixels, not a velocity. The obstacle's near face is at 20 - 5 = 15, so
    // the circle's centre stops at 10 and 30 of the 40 px remain.
    const auto contact = mover->move_and_collide({40, 0});
    EXPECT_EQ(contact.has_value(), c.stopped) << c.label;
    EXPECT_NEAR(mover->position.x, c.stopped ? 10.0f : 40.0f, kNear) << c.label;
    if (contact) {
      EXPECT_EQ(contact->collider.get(), obstacle) << c.label;
      EXPECT_EQ(contact->normal, Vec2(-1, 0)) << c.label;
      EXPECT_NEAR(contact->position.x, 15.0f, kNear) << c.label;
      EXPECT_NEAR(contact->remainder.x, 30.0f, kNear) << c.label;
    }
  }
}

// Wandering among random obstacles, a body never ends a move inside one.
TEST(KinematicBody2D, NeverSinksIntoObstacles) {
  // The fixed seed gives the same obstacles and the same walk on every run.
  Random random(7);
  auto r = [&](double a, double b) { return float(random.randf_range(a, b)); };
  SceneTree tree;
  // A plain copy of the obstacles' geometry, so that the check does not depend on the physics
  // queries it tests.
  std::vector<RoundedBox> solids;
  for (int i = 0; i < 40; ++i) {
    const Vec2 at{r(-200, 200), r(-200, 200)};
    if (i % 2) {
      const float radius = r(4, 30);
      add_object<StaticBody2D>(tree.get_root(), at, 1, 0, CollisionShape2D::circle(radius));
      solids.push_back({at, {}, radius});
    } else {
      const Vec2 half{r(2, 40), r(2, 40)};
      add_wall(tree.get_root(), at, half);
      solids.push_back({at, half, 0});
    }
  }
  for (Shape shape : {Shape::CIRCLE, Shape::BOX}) {
    // Obstacles reach at most 200 + 40 = 240 on either axis, so a body at 300 starts clear of
    // them.
    KinematicBody2D* body = add_mover(tree.get_root(), {300, 300}, shape);
    const RoundedBox own = shape == Shape::CIRCLE ? RoundedBox{{}, {}, 5} : RoundedBox{{}, {5, 5}, 0};
    Vec2 velocity;
    for (int i = 0; i < 3000; ++i) {
      // Each 40 moves bring a new random direction and speed, plus a pull of half the way back to
      // the origin, such as (-150, -150) at the start, which keeps the body among the obstacles.
      if (i % 40 == 0)
        velocity = Vec2{r(-1, 1), r(-1, 1)}.normalized() * r(60, 900) + (Vec2{} - body->position) * 0.5f;
      body->move_and_slide(velocity);
      for (const RoundedBox& s : solids) {
        // Growing the obstacle by the body's size lets the body be tested as a point. A 5 px box
        // against a circle of radius 10 gives half extents (5, 5) with radius 10. A negative
        // distance means overlap.
        const RoundedBox sum{s.center, s.half + own.half, s.radius + own.radius};
        Vec2 normal;
        ASSERT_GT(sum.signed_distance(body->position, &normal), -1e-3f) << "move " << i;
      }
    }
    // The returned owner is dropped, which deletes this body before the next shape starts.
    tree.get_root()->remove_child(body);
  }
}

}  // namespace
}  // namespace engine
