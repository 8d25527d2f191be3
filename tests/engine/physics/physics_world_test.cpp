#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/core/random.h"
#include "engine/physics/tile_walls.h"
#include "tests/engine/physics/physics_scene.h"

namespace engine {
namespace {

using namespace physics_test;

TEST(PhysicsWorld, RayFindsTheNearestHitItMayTake) {
  SceneTree tree;
  Node* root = tree.get_root();
  // Along the ray from (0, 0) to (200, 0): a box at 30, a circle at 60, an area at 20,
  // a box on layer 2 at 40, and tile walls from x = 160.
  StaticBody2D* box = add_wall(root, {35, 0}, {5, 10});
  auto* ball = add_object<StaticBody2D>(root, {70, 0}, 1, 0, CollisionShape2D::circle(10));
  Area2D* area = add_area(root, {25, 0}, 5, 1, 0);
  StaticBody2D* other_layer = add_wall(root, {45, 0}, {5, 10}, 2);
  auto* tiles = root->add_child(std::make_unique<TileWalls>());
  tiles->position = {160, -32};
  tiles->set_cell_size({16, 16});
  tiles->set_cells({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  tree.step(TICK);
  PhysicsWorld* world = PhysicsWorld::of(&tree);

  struct Case {
    const char* label;
    uint32_t mask;
    std::vector<const CollisionObject2D*> exclude;
    bool areas;
    const CollisionObject2D* hit;
    float x;
  };
  const Case cases[] = {
      {"nearest body", 1, {}, false, box, 30},
      {"areas too", 1, {}, true, area, 20},
      {"box excluded", 1, {box}, false, ball, 60},
      {"box and ball excluded", 1, {box, ball}, false, tiles, 160},
      {"layer 2 only", 2, {}, true, other_layer, 40},
      {"all excluded", 1, {box, ball, tiles}, false, nullptr, 0},
  };
  for (const Case& c : cases) {
    const auto hit = world->intersect_ray({0, 0}, {200, 0}, c.mask, c.exclude, true, c.areas);
    ASSERT_EQ(hit.has_value(), c.hit != nullptr) << c.label;
    if (!hit) continue;
    EXPECT_EQ(hit->collider.get(), c.hit) << c.label;
    EXPECT_NEAR(hit->position.x, c.x, 1e-3f) << c.label;
    EXPECT_EQ(hit->normal, Vec2(-1, 0)) << c.label;
  }
  // From inside the box the box is not hit; backwards the ray finds nothing.
  EXPECT_EQ(world->intersect_ray({35, 0}, {200, 0}, 1)->collider.get(), ball);
  EXPECT_FALSE(world->intersect_ray({0, 0}, {-200, 0}).has_value());
  EXPECT_EQ(world->intersect_ray({0, 0}, {200, 0}, 1, {box})->collider.get(), ball);
}

TEST(PhysicsWorld, PointAndCircleQueries) {
  SceneTree tree;
  Node* root = tree.get_root();
  StaticBody2D* wall = add_wall(root, {0, 0}, {10, 10});
  Area2D* area = add_area(root, {30, 0}, 8, 1, 0);
  tree.step(TICK);
  PhysicsWorld* world = PhysicsWorld::of(&tree);
  std::vector<CollisionObject2D*> found;
  world->intersect_point({5, 5}, found);
  EXPECT_EQ(found, (std::vector<CollisionObject2D*>{wall}));
  world->intersect_point({30, 0}, found);
  EXPECT_TRUE(found.empty());  // areas only on request
  world->intersect_circle({16, 0}, 7, found, PhysicsWorld::ALL_LAYERS, true, true);
  EXPECT_EQ(found, (std::vector<CollisionObject2D*>{wall, area}));
  world->intersect_circle({16, 0}, 7, found, 2, true, true);
  EXPECT_TRUE(found.empty());
}

// The grid must report exactly what testing every pair reports, whatever the sizes
// and however the objects move.
// Between the rounds areas move, change their layers, masks and sizes, and a third of
// them go while new ones come (some riding on a body), so freed records get closed up.
TEST(PhysicsWorld, OverlapsMatchTestingEveryPair) {
  Random random(11);
  auto r = [&](double a, double b) { return float(random.randf_range(a, b)); };
  SceneTree tree;
  PhysicsWorld::of(&tree)->set_cell_size(32);
  std::vector<Area2D*> areas;  // in creation order, as overlaps are listed
  int made = 0;
  auto make_area = [&] {
    const int i = made++;
    std::unique_ptr<CollisionShape2D> shape;
    if (i % 3 == 0) {
      shape = CollisionShape2D::rectangle({r(1, i % 30 == 0 ? 600 : 40), r(1, 40)});
    } else {
      shape = CollisionShape2D::circle(r(0.5, 30));
    }
    shape->position = {r(-5, 5), r(-5, 5)};
    const uint32_t layer = 1u << (i % 3), mask = i % 5 == 0 ? 0u : 1u << (i % 2);
    Node* parent = tree.get_root();
    if (i % 4 == 0) parent = add_object<KinematicBody2D>(parent, {}, 0, 0, CollisionShape2D::circle(1));
    areas.push_back(add_object<Area2D>(parent, {}, layer, mask, std::move(shape)));
  };
  for (int i = 0; i < 300; ++i) make_area();
  auto box_of = [](Area2D* a) {
    const CollisionShape2D* s = shape_of(a);
    const Vec2 c = a->get_global_position() + s->position;
    return s->get_kind() == CollisionShape2D::Kind::CIRCLE ? RoundedBox{c, {}, s->get_radius()}
                                                           : RoundedBox{c, s->get_half_extents(), 0};
  };
  std::vector<Area2D*> seen;
  for (int round = 0; round < 6; ++round) {
    if (round > 0) {
      std::erase_if(areas, [&](Area2D* a) {
        if (random.randf() >= 1.0 / 3) return false;
        Node* holder = a->get_parent() == tree.get_root() ? a : a->get_parent();
        holder->queue_free();
        return true;
      });
      for (int i = 0; i < 100; ++i) make_area();
    }
    for (Area2D* a : areas) {
      Node2D* mover = a->get_parent() == tree.get_root() ? a : static_cast<Node2D*>(a->get_parent());
      mover->position = {r(-400, 400), r(-400, 400)};
      if (random.randf() < 0.1) a->set_collision_layer(a->get_collision_layer() ^ 3u);
      if (random.randf() < 0.1) a->set_collision_mask(a->get_collision_mask() ^ 1u);
      if (random.randf() < 0.1) shape_of(a)->set_radius(r(0.5, 30));
      if (random.randf() < 0.1) shape_of(a)->set_half_extents({r(1, 40), r(1, 40)});
    }
    tree.step(TICK);
    for (Area2D* a : areas) {
      std::vector<Area2D*> expected;
      for (Area2D* b : areas) {
        if (b != a && (b->get_collision_layer() & a->get_collision_mask()) && box_of(a).overlaps(box_of(b))) {
          expected.push_back(b);
        }
      }
      a->get_overlapping_areas(seen);
      ASSERT_EQ(seen, expected) << "round " << round;
    }
  }
}

// A hurt box rides on its body, which rides on containers: moving or turning any link
// of the chain between two steps moves the box with it.
TEST(PhysicsWorld, ChildAreasStandWhereTheirAncestorsPutThem) {
  struct Case {
    const char* label;
    Vec2 container;
    float body_rotation;  // turns the body, so the box's offset (10, 0) turns too
    bool pivot;           // a plain node between the body and the box, at (0, 5)
    Vec2 expected;        // where the box stands
  };
  const Case cases[] = {
      {"plain chain", {100, 0}, 0.0f, false, {110, 0}},
      {"turned body", {100, 0}, std::numbers::pi_v<float> / 2, false, {100, 10}},
      {"node between", {0, 100}, 0.0f, true, {10, 105}},
      {"node between a turned body", {0, 0}, std::numbers::pi_v<float>, true, {-10, -5}},
  };
  for (const Case& c : cases) {
    SceneTree tree;
    auto* container = tree.get_root()->add_child(std::make_unique<Node2D>("container"));
    auto* body = add_object<KinematicBody2D>(container, {}, 2, 0, CollisionShape2D::circle(3));
    Node* holder = body;
    if (c.pivot) {
      auto* pivot = body->add_child(std::make_unique<Node2D>("pivot"));
      pivot->position = {0, 5};
      holder = pivot;
    }
    Area2D* hurt_box = add_area(holder, {10, 0}, 1, 4, 0);
    Area2D* probe = add_area(tree.get_root(), {}, 1, 0, 4);
    tree.step(TICK);  // placed once where they started, then moved
    container->position = c.container;
    body->rotation = c.body_rotation;
    probe->position = c.expected;
    tree.step(TICK);
    EXPECT_TRUE(probe->overlaps_area(hurt_box)) << c.label;
    probe->position = c.expected + Vec2{3, 0};
    tree.step(TICK);
    EXPECT_FALSE(probe->overlaps_area(hurt_box)) << c.label;
  }
}

// The grid fits its cells to the shapes: a broken or enormous size among small ones
// must not lose overlaps (what the grid reports equals testing every pair).
TEST(PhysicsWorld, ShapesOfAnySizeLeaveTheGridExact) {
  SceneTree tree;
  std::vector<Area2D*> areas;
  for (float radius : {std::numeric_limits<float>::quiet_NaN(), 1e30f, 200.0f}) {
    areas.push_back(add_area(tree.get_root(), {30, 0}, radius));
  }
  areas[0]->set_monitoring(false);  // what a NaN-sized area finds is not defined, only that it is seen
  for (int i = 0; i < 40; ++i) areas.push_back(add_area(tree.get_root(), {float(i) * 3.0f, 0}, 2));
  tree.step(TICK);
  std::vector<Area2D*> seen;
  for (Area2D* a : areas) {
    if (!a->is_monitoring()) continue;
    std::vector<Area2D*> expected;
    const RoundedBox box{a->position, {}, shape_of(a)->get_radius()};
    for (Area2D* b : areas) {
      if (b != a && box.overlaps({b->position, {}, shape_of(b)->get_radius()})) expected.push_back(b);
    }
    a->get_overlapping_areas(seen);
    EXPECT_EQ(seen, expected) << "radius " << shape_of(a)->get_radius() << " at " << a->position.x;
  }
}

TEST(PhysicsWorld, StaticBodiesMovedOrSwitchedOffCountFromTheNextStep) {
  SceneTree tree;
  StaticBody2D* wall = add_wall(tree.get_root(), {50, 0}, {5, 50});
  auto* mover = add_object<KinematicBody2D>(tree.get_root(), {0, 0}, 0, 1, CollisionShape2D::circle(5));
  tree.step(TICK);
  wall->position.x = 30;
  tree.step(TICK);
  EXPECT_TRUE(mover->move_and_collide({100, 0}).has_value());
  EXPECT_NEAR(mover->position.x, 20.0f, 0.05f);
  shape_of(wall)->set_disabled(true);
  tree.step(TICK);
  EXPECT_FALSE(mover->move_and_collide({100, 0}).has_value());
}

}  // namespace
}  // namespace engine
