/*
 * Steps a particle emitter through a scene tree in frames of 1/60 s. One test compares the living
 * particles, the emitting flag and the finished signal after a set number of steps; the other
 * draws a burst and looks for it in the pixels, then restarts the spent emitter.
 */
#include "engine/render/cpu_particles_2d.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "tests/engine/render/render_test_util.h"

namespace engine {
namespace {

TEST(CPUParticles2D, BurstsAndSteadyEmissionLiveTheirLifetime) {
  struct Case {
    const char* name;
    bool one_shot;
    float explosiveness;
    int steps;  // frames of 1/60 s
    // Steady births are 30 / 10 = 3 frames apart, so at step 29 all ten are born and the first has
    // not yet lived its 30 frames.
    int alive;
    bool emitting;
    int finished;
  };
  // Ten particles with a life of 0.5 s (30 frames).
  const Case cases[] = {
      {"a burst is born at once", true, 1, 1, 10, true, 0},
      {"a burst dies together", true, 1, 31, 0, false, 1},
      {"steady emission spreads births", true, 0, 1, 1, true, 0},
      {"a one-shot cycle gives each particle once", true, 0, 29, 10, true, 0},
      {"then it ends, once", true, 0, 120, 0, false, 1},
      {"a looping emitter keeps its amount alive", false, 0, 120, 10, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneTree tree;
    auto* p = tree.get_root()->add_child(std::make_unique<CPUParticles2D>("particles"));
    p->amount = 10;
    p->lifetime = 0.5;
    p->one_shot = c.one_shot;
    p->explosiveness = c.explosiveness;
    int finished = 0;
    // Counted rather than flagged, so a second signal within the 120 steps, four lifetimes, would
    // fail the case.
    p->finished.connect([&] { ++finished; });
    for (int i = 0; i < c.steps; ++i) tree.step(1.0 / 60);
    EXPECT_EQ(p->get_alive_count(), c.alive);
    EXPECT_EQ(p->emitting, c.emitting);
    EXPECT_EQ(finished, c.finished);
  }
}

TEST(CPUParticles2D, ParticlesFlyInTheWorldAndRestartAfresh) {
  using test::Rgba;
  auto renderer = HeadlessRenderer::create({64, 36});
  ASSERT_NE(renderer, nullptr);
  SceneTree tree;
  auto* p = tree.get_root()->add_child(std::make_unique<CPUParticles2D>("particles"));
  p->position = {10, 10};
  p->amount = 4;
  p->lifetime = 1.0;
  p->one_shot = true;
  p->explosiveness = 1;
  // With no spread, no gravity and one speed the four particles share a path, so one pixel tells
  // where they are.
  p->spread = 0;
  p->gravity = {};
  p->initial_velocity_min = p->initial_velocity_max = 60;  // one pixel a frame to the right
  p->scale_amount_min = p->scale_amount_max = 2;
  p->color = Color(0, 1, 0);
  for (int i = 0; i < 30; ++i) tree.step(1.0 / 60);
  // World space: moving the emitter leaves the particles where they flew.
  p->position = {50, 30};
  CanvasRenderer drawer;
  renderer->begin_frame();
  drawer.draw(tree, *renderer);
  const Image image = *renderer->read_pixels();
  EXPECT_EQ(test::pixel(image, 39, 10), test::GREEN);  // 10 + 30 frames (the first spawns)
  // The birthplace is empty again: the whole burst has moved on.
  EXPECT_EQ(test::pixel(image, 10, 10), test::BLACK);

  // With the 30 steps before, 90 frames pass, more than the 60 of a lifetime.
  for (int i = 0; i < 60; ++i) tree.step(1.0 / 60);
  ASSERT_EQ(p->get_alive_count(), 0);
  // The one-shot cycle is over by now, so the new burst has to come from this call.
  p->restart();
  tree.step(1.0 / 60);
  EXPECT_EQ(p->get_alive_count(), 4);
  EXPECT_TRUE(p->emitting);
}

}  // namespace
}  // namespace engine
