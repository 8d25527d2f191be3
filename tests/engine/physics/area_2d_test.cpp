#include "engine/physics/area_2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/physics_scene.h"

namespace engine {
namespace {

using namespace physics_test;

// Every event of the watched areas, as "area+other" (entered) or "area-other" (exited).
struct Journal {
  std::vector<std::string> lines;

  void watch(Area2D* area) {
    area->area_entered.connect(area, [this, area](Area2D* o) { add(area, "+", o); });
    area->area_exited.connect(area, [this, area](Area2D* o) { add(area, "-", o); });
    area->body_entered.connect(area, [this, area](PhysicsBody2D* o) { add(area, "+", o); });
    area->body_exited.connect(area, [this, area](PhysicsBody2D* o) { add(area, "-", o); });
  }
  void add(Area2D* area, const char* sign, Node* other) {
    lines.push_back(area->get_name() + sign + other->get_name());
  }
  std::vector<std::string> take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

TEST(Area2D, MoverPassingThroughEntersAndExitsOnce) {
  // Speeds in pixels per tick; the zone is 40 px wide, so the fastest overlaps one tick.
  for (float speed : {1.0f, 7.0f, 25.0f, 45.0f}) {
    SceneTree tree;
    Node* root = tree.get_root();
    Area2D* zone = add_area(root, {0, 0}, 20);
    zone->set_name("zone");
    Area2D* bullet = add_area(root, {-100, 0}, 2);
    bullet->set_name("bullet");
    Journal journal;
    journal.watch(zone);
    journal.watch(bullet);
    Lines all;
    for (int tick = 0; tick < int(300 / speed) + 2; ++tick) {
      bullet->position.x += speed;
      tree.step(TICK);
      for (auto& line : journal.take()) all.push_back(line);
    }
    EXPECT_EQ(all, (Lines{"zone+bullet", "bullet+zone", "zone-bullet", "bullet-zone"})) << "speed " << speed;
  }
}

TEST(Area2D, LayerMaskAndMonitorFlags) {
  struct Case {
    uint32_t mask;
    uint32_t other_layer;
    bool monitoring;
    bool other_monitorable;
    bool other_is_body;
    bool reported;
  };
  const Case cases[] = {
      {0b0001, 0b0001, true, true, false, true},    // same layer
      {0b0110, 0b0100, true, true, false, true},    // one of several bits
      {0b0010, 0b0001, true, true, false, false},   // other layer
      {0b0001, 0b0000, true, true, false, false},   // the other has no layer
      {0b0000, 0b0001, true, true, false, false},   // the area has no mask
      {0b0001, 0b0001, false, true, false, false},  // not monitoring
      {0b0001, 0b0001, true, false, false, false},  // the other area hides
      {0b0001, 0b0001, true, false, true, true},    // monitorable means nothing to bodies
      {0b1000, 0b1000, true, true, true, true},     // a body on the mask
      {0b1000, 0b0100, true, true, true, false},    // a body off the mask
  };
  for (const Case& c : cases) {
    SceneTree tree;
    Area2D* area = add_area(tree.get_root(), {0, 0}, 10, 0, c.mask);
    area->set_name("area");
    area->set_monitoring(c.monitoring);
    if (c.other_is_body) {
      add_object<KinematicBody2D>(tree.get_root(), {5, 0}, c.other_layer, 0, CollisionShape2D::circle(4))
          ->set_name("other");
    } else {
      Area2D* other = add_area(tree.get_root(), {5, 0}, 4, c.other_layer, 0);
      other->set_name("other");
      other->set_monitorable(c.other_monitorable);
    }
    Journal journal;
    journal.watch(area);
    tree.step(TICK);
    const Lines expected = c.reported ? Lines{"area+other"} : Lines{};
    EXPECT_EQ(journal.take(), expected) << "mask " << c.mask << " layer " << c.other_layer;
    EXPECT_EQ(area->has_overlapping_areas() || area->has_overlapping_bodies(), c.reported);
  }
}

TEST(Area2D, ShapeSwitchedOffMidFrameReportsUntilTheFrameEnds) {
  SceneTree tree;
  Area2D* zone = add_area(tree.get_root(), {0, 0}, 20);
  zone->set_name("zone");
  Area2D* guard = add_area(tree.get_root(), {5, 0}, 5);
  guard->set_name("guard");
  Area2D* late = add_area(tree.get_root(), {500, 0}, 5);
  late->set_name("late");
  Journal journal;
  journal.watch(zone);
  // On its first contact the guard switches itself off, and the late area comes in.
  zone->area_entered.connect([&](Area2D* other) {
    if (other != guard) return;
    shape_of(guard)->set_disabled(true);
    late->position = {-5, 0};
  });
  tree.step(2 * TICK);  // one frame, two ticks
  EXPECT_EQ(journal.take(), (Lines{"zone+guard", "zone+late"}));
  EXPECT_TRUE(zone->overlaps_area(guard));
  EXPECT_TRUE(shape_of(guard)->is_disabled());  // since the frame ended
  tree.step(TICK);
  EXPECT_EQ(journal.take(), (Lines{"zone-guard"}));
  EXPECT_EQ(zone->get_overlapping_areas(), (std::vector<Area2D*>{late}));
  for (int i = 0; i < 5; ++i) tree.step(TICK);
  EXPECT_EQ(journal.take(), Lines{});
  shape_of(guard)->set_disabled(false);
  tree.step(TICK);  // switched on at the end of this frame
  EXPECT_EQ(journal.take(), Lines{});
  tree.step(TICK);
  EXPECT_EQ(journal.take(), (Lines{"zone+guard"}));
}

TEST(Area2D, FreedInACallbackGetsAndCausesNoMoreEvents) {
  SceneTree tree;
  Node* root = tree.get_root();
  // Creation order: two watchers, the shot, two targets; all overlap in the first tick.
  Area2D* first = add_area(root, {0, 0}, 30);
  first->set_name("first");
  Area2D* second = add_area(root, {0, 0}, 30);
  second->set_name("second");
  Area2D* shot = add_area(root, {0, 0}, 5);
  shot->set_name("shot");
  Area2D* near = add_area(root, {3, 0}, 5);
  near->set_name("near");
  Area2D* far = add_area(root, {-3, 0}, 5);
  far->set_name("far");
  Journal journal;
  for (Area2D* a : {first, second, shot, near, far}) journal.watch(a);
  first->area_entered.connect([&](Area2D* other) {
    if (other == shot) shot->queue_free();
  });
  near->area_entered.connect([&](Area2D* other) {
    if (other == far) near->get_parent()->remove_child(near);  // deleted on the spot
  });
  tree.step(TICK);
  // After "first+shot" the shot neither hears nor is heard; "near" is deleted once it
  // has heard "far", so "far+near" is dropped too.
  EXPECT_EQ(journal.take(),
            (Lines{"first+second", "first+shot", "first+near", "first+far", "second+first", "second+near",
                   "second+far", "near+first", "near+second", "near+far", "far+first", "far+second"}));
  tree.step(TICK);  // the freed are gone without exit events
  EXPECT_EQ(journal.take(), Lines{});
  EXPECT_EQ(first->get_overlapping_areas(), (std::vector<Area2D*>{second, far}));
}

TEST(Area2D, AllOverlapsOfOneTickReachAnExplosionInCreationOrder) {
  SceneTree tree;
  Node* root = tree.get_root();
  // Hurt boxes made in an order unrelated to their places.
  const float xs[] = {12, -9, 0, 4, -13};
  std::vector<Area2D*> hurt;
  for (int i = 0; i < 5; ++i) {
    hurt.push_back(add_area(root, {xs[i], float(i % 2) * 3.0f}, 3, 0b10, 0));
    hurt.back()->set_name("h" + std::to_string(i));
  }
  add_area(root, {60, 0}, 3, 0b10, 0)->set_name("outside");
  // Like the game's explosion it frees itself on its first hit, with a deferred call so
  // that the other hits of the tick still reach it.
  Area2D* explosion = add_area(root, {0, 0}, 15, 0, 0b10);
  explosion->set_name("explosion");
  Journal journal;
  journal.watch(explosion);
  explosion->area_entered.connect(
      [&](Area2D*) { explosion->call_deferred([explosion] { explosion->queue_free(); }); });
  Handle<Area2D> alive = explosion;
  tree.step(TICK);
  EXPECT_EQ(journal.take(),
            (Lines{"explosion+h0", "explosion+h1", "explosion+h2", "explosion+h3", "explosion+h4"}));
  EXPECT_FALSE(alive.is_valid());
}

TEST(Area2D, LeavingTheTreeEndsOverlapsQuietlyAndComingBackStartsThemAgain) {
  SceneTree tree;
  Area2D* zone = add_area(tree.get_root(), {0, 0}, 20);
  zone->set_name("zone");
  Area2D* visitor = add_area(tree.get_root(), {0, 0}, 5);
  visitor->set_name("visitor");
  Journal journal;
  journal.watch(zone);
  tree.step(TICK);
  EXPECT_EQ(journal.take(), (Lines{"zone+visitor"}));
  std::unique_ptr<Node> held = tree.get_root()->remove_child(visitor);
  tree.step(TICK);
  EXPECT_EQ(journal.take(), Lines{});
  EXPECT_TRUE(zone->get_overlapping_areas().empty());
  tree.get_root()->add_child(std::move(held));
  tree.step(TICK);
  EXPECT_EQ(journal.take(), (Lines{"zone+visitor"}));
}

TEST(Area2D, AreasAddedDuringCallbacksJoinOnTheNextTick) {
  SceneTree tree;
  Area2D* zone = add_area(tree.get_root(), {0, 0}, 20);
  zone->set_name("zone");
  add_area(tree.get_root(), {0, 0}, 5)->set_name("trigger");
  Journal journal;
  journal.watch(zone);
  bool spawned = false;
  zone->area_entered.connect([&](Area2D*) {
    if (spawned) return;
    spawned = true;
    add_area(tree.get_root(), {2, 0}, 5)->set_name("spawned");
  });
  tree.step(TICK);
  EXPECT_EQ(journal.take(), (Lines{"zone+trigger"}));
  tree.step(TICK);
  EXPECT_EQ(journal.take(), (Lines{"zone+spawned"}));
}

}  // namespace
}  // namespace engine
