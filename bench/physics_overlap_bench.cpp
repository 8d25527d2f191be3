// The physics under a crowd: N moving circle bodies, each carrying a hurt box and a
// soft-collision area, chase a point that circles the centre of a walled world and
// carries an area watching the hurt boxes (as the player's spells do). The
// world grows with N so that the crowd's density, and so the work per object, stays the
// same; a body that has chased for 2 s is set down again at a random place, which keeps
// the crowd spread out.
//
// BM_physics_overlap: one iteration is one physics tick, the bodies' moves (made from a
// loop, as a mob system would) and the world's step. BM_physics_overlap_in_tree: the
// same scene ticked by the scene tree, each body moving in its own tick call, so the
// tree's walks over every node are counted too. BM_physics_overlap_brute_force: the
// same objects and moves on plain arrays, every pair checked each tick.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/static_body_2d.h"

namespace {

using engine::Vec2;

constexpr uint32_t WALLS = 1, BODIES = 2, HURT = 4, SOFT = 8;
constexpr float SPACING = 40.0f;  // one body per SPACING² px²
constexpr float SPEED = 40.0f;
constexpr int LIFE_TICKS = 120;
constexpr float BODY_RADIUS = 6.0f, HURT_RADIUS = 8.0f, SOFT_RADIUS = 10.0f;

float side_for(int n) {
  return std::sqrt(float(n)) * SPACING;
}

struct Crowd {
  float side;
  Vec2 target;
  engine::Random random{42};
  Vec2 random_place() {
    return {float(random.randf_range(20.0, side - 20.0)), float(random.randf_range(20.0, side - 20.0))};
  }
};

// Chases the crowd's target; set down again elsewhere after a while.
void chase(engine::KinematicBody2D& body, int& age, Crowd& crowd) {
  if (++age >= LIFE_TICKS) {
    age = 0;
    body.position = crowd.random_place();
  }
  body.move_and_slide(body.position.direction_to(crowd.target) * SPEED);
}

class Chaser : public engine::KinematicBody2D {
 public:
  Chaser(Crowd& crowd, int age, bool self_driven) : crowd_(crowd), age_(age), self_driven_(self_driven) {}
  void tick() { chase(*this, age_, crowd_); }

 protected:
  void _physics_process(double) override {
    if (self_driven_) tick();
  }

 private:
  Crowd& crowd_;
  int age_;
  bool self_driven_;
};

std::unique_ptr<engine::Area2D> make_area(uint32_t layer, uint32_t mask, float radius) {
  auto area = std::make_unique<engine::Area2D>();
  area->set_collision_layer(layer);
  area->set_collision_mask(mask);
  area->add_child(engine::CollisionShape2D::circle(radius));
  return area;
}

void add_walls(engine::Node* parent, float side) {
  const float t = 25.0f;  // half the thickness
  const Vec2 centres[] = {{side / 2, -t}, {side / 2, side + t}, {-t, side / 2}, {side + t, side / 2}};
  const Vec2 halves[] = {{side / 2 + 2 * t, t}, {side / 2 + 2 * t, t}, {t, side / 2}, {t, side / 2}};
  for (int i = 0; i < 4; ++i) {
    auto* wall = parent->add_child(std::make_unique<engine::StaticBody2D>());
    wall->set_collision_layer(WALLS);
    wall->set_collision_mask(0);
    wall->position = centres[i];
    wall->add_child(engine::CollisionShape2D::rectangle(halves[i]));
  }
}

void run_crowd(benchmark::State& state, bool in_tree) {
  const int n = int(state.range(0));
  engine::SceneTree tree;
  Crowd crowd{side_for(n), {}};
  engine::Node* world = tree.get_root()->add_child(std::make_unique<engine::Node2D>("world"));
  add_walls(world, crowd.side);
  std::vector<Chaser*> bodies;
  std::vector<engine::Area2D*> soft_areas;
  for (int i = 0; i < n; ++i) {
    auto* body = world->add_child(
        std::make_unique<Chaser>(crowd, int(crowd.random.randi_range(0, LIFE_TICKS - 1)), in_tree));
    body->set_collision_layer(BODIES);
    body->set_collision_mask(WALLS);
    body->position = crowd.random_place();
    body->add_child(engine::CollisionShape2D::circle(BODY_RADIUS));
    body->add_child(make_area(HURT, 0, HURT_RADIUS));
    soft_areas.push_back(body->add_child(make_area(SOFT, SOFT, SOFT_RADIUS)));
    bodies.push_back(body);
  }
  engine::Area2D* lure = world->add_child(make_area(0, HURT, 40.0f));
  engine::PhysicsWorld* physics = engine::PhysicsWorld::of(&tree);
  double t = 0.0;
  auto tick = [&] {
    t += engine::SceneTree::PHYSICS_DELTA;
    crowd.target = Vec2{crowd.side / 2, crowd.side / 2} + Vec2::from_angle(float(t * 0.3)) * (crowd.side / 4);
    lure->position = crowd.target;
    if (in_tree) {
      tree.step(engine::SceneTree::PHYSICS_DELTA);
      return;
    }
    for (Chaser* body : bodies) body->tick();
    physics->step();
  };
  for (int i = 0; i < 30; ++i) tick();  // let the buffers grow to their steady size
  for (auto _ : state) tick();

  size_t overlaps = 0;
  std::vector<engine::Area2D*> seen;
  for (engine::Area2D* a : soft_areas) {
    a->get_overlapping_areas(seen);
    overlaps += seen.size();
  }
  const double objects = 3.0 * n + 5.0;
  state.counters["objects"] = objects;
  state.counters["per_object"] = benchmark::Counter(
      objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["soft_overlaps"] = double(overlaps);
}

void BM_physics_overlap(benchmark::State& state) {
  run_crowd(state, false);
}
BENCHMARK(BM_physics_overlap)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_physics_overlap_in_tree(benchmark::State& state) {
  run_crowd(state, true);
}
BENCHMARK(BM_physics_overlap_in_tree)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The same objects and moves on plain arrays, every pair checked each tick.
void BM_physics_overlap_brute_force(benchmark::State& state) {
  const int n = int(state.range(0));
  Crowd crowd{side_for(n), {}};
  struct Circle {
    int owner;
    uint32_t layer, mask;
    float radius;
  };
  std::vector<Vec2> bodies(static_cast<size_t>(n));
  std::vector<int> ages(static_cast<size_t>(n));
  std::vector<Circle> circles;
  for (int i = 0; i < n; ++i) {
    bodies[size_t(i)] = crowd.random_place();
    ages[size_t(i)] = int(crowd.random.randi_range(0, LIFE_TICKS - 1));
    circles.push_back({i, BODIES, WALLS, BODY_RADIUS});
    circles.push_back({i, HURT, 0, HURT_RADIUS});
    circles.push_back({i, SOFT, SOFT, SOFT_RADIUS});
  }
  const float dt = float(engine::SceneTree::PHYSICS_DELTA);
  double t = 0.0;
  size_t overlaps = 0;
  for (auto _ : state) {
    t += dt;
    crowd.target = Vec2{crowd.side / 2, crowd.side / 2} + Vec2::from_angle(float(t * 0.3)) * (crowd.side / 4);
    for (int i = 0; i < n; ++i) {
      Vec2& p = bodies[size_t(i)];
      if (++ages[size_t(i)] >= LIFE_TICKS) {
        ages[size_t(i)] = 0;
        p = crowd.random_place();
      }
      p += p.direction_to(crowd.target) * (SPEED * dt);
    }
    overlaps = 0;
    for (size_t a = 0; a < circles.size(); ++a) {
      for (size_t b = a + 1; b < circles.size(); ++b) {
        const Circle& ca = circles[a];
        const Circle& cb = circles[b];
        if (ca.owner == cb.owner || !((ca.mask & cb.layer) || (cb.mask & ca.layer))) continue;
        const float r = ca.radius + cb.radius;
        if (bodies[size_t(ca.owner)].distance_squared_to(bodies[size_t(cb.owner)]) < r * r) ++overlaps;
      }
    }
    benchmark::DoNotOptimize(overlaps);
  }
  const double objects = 3.0 * n;
  state.counters["objects"] = objects;
  state.counters["per_object"] = benchmark::Counter(
      objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["soft_overlaps"] = 2.0 * double(overlaps);
}
BENCHMARK(BM_physics_overlap_brute_force)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
