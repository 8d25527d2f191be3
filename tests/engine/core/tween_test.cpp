/*
 * Checks easing curves at sample points, a Tween advanced frame by frame through a SceneTree, and
 * the seeded Random. The tween is a node in the tree, so its values move only as the tree steps.
 */
#include "engine/core/tween.h"

#include <gtest/gtest.h>

#include "engine/core/easing.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"

namespace engine {
namespace {

TEST(Easing, SamplePoints) {
  struct Case {
    Trans trans;
    Ease ease;
    double t;
    double expected;
  };
  // Cubic in is t^3, so 0.5 gives 0.125, and out mirrors it as 1 - (1 - t)^3 = 0.875. Quart in-out
  // at 0.25 is 8 * t^4 = 0.03125.
  const Case cases[] = {
      {Trans::LINEAR, Ease::IN, 0.3, 0.3},
      {Trans::CUBIC, Ease::IN, 0.5, 0.125},
      {Trans::CUBIC, Ease::OUT, 0.5, 0.875},
      {Trans::QUART, Ease::IN, 0.5, 0.0625},
      {Trans::QUART, Ease::OUT, 0.5, 0.9375},
      {Trans::QUART, Ease::IN_OUT, 0.25, 0.03125},
      {Trans::EXPO, Ease::IN, 0.5, 0.03125},
      {Trans::EXPO, Ease::OUT, 0.0, 0.0},
      {Trans::EXPO, Ease::OUT, 1.0, 1.0},
      {Trans::ELASTIC, Ease::OUT, 0.0, 0.0},
      {Trans::ELASTIC, Ease::OUT, 1.0, 1.0},
      {Trans::ELASTIC, Ease::OUT, 0.1, 1.25},  // overshoots past the end
      {Trans::CUBIC, Ease::IN_OUT, 0.5, 0.5},
      {Trans::SINE, Ease::IN_OUT, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ease(c.trans, c.ease, c.t), c.expected, 1e-6)
        << int(c.trans) << "/" << int(c.ease) << " at " << c.t;
  }
}

TEST(Tween, SequenceParallelDelayAndFinish) {
  SceneTree tree;
  auto* tween = tree.get_root()->add_child(std::make_unique<Tween>());
  float a = 0.0f, b = 0.0f;
  int finished = 0, called = 0;
  tween->tween_value<float>([&](float v) { a = v; }, 0.0f, 10.0f, 0.5);
  // Runs beside the first value, but the delay moves it to 0.25 to 0.75 s: at 0.5 s it is half
  // way, at 0.5.
  tween->parallel().tween_value<float>([&](float v) { b = v; }, 0.0f, 1.0f, 0.5).set_delay(0.25);
  tween->tween_callback([&] { ++called; });
  tween->finished.connect([&] { ++finished; });
  tween->play();
  for (int i = 0; i < 15; ++i) tree.step(1.0 / 60.0);  // 0.25 s
  EXPECT_NEAR(a, 5.0f, 1e-3);
  EXPECT_NEAR(b, 0.0f, 1e-3);
  for (int i = 0; i < 15; ++i) tree.step(1.0 / 60.0);  // 0.5 s
  EXPECT_NEAR(a, 10.0f, 1e-3);
  EXPECT_NEAR(b, 0.5f, 1e-3);
  EXPECT_EQ(called, 0);  // waits for the whole parallel group
  // Ends at 46 frames, one past the 45 that make the group's 0.75 s.
  for (int i = 0; i < 16; ++i) tree.step(1.0 / 60.0);
  EXPECT_NEAR(b, 1.0f, 1e-3);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween->is_running());
}

TEST(Random, SeededSequencesRepeatAndRangesHold) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next_u32(), b.next_u32());
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) {
    const double r = a.randf_range(-2.0, 3.0);
    EXPECT_GE(r, -2.0);
    EXPECT_LT(r, 3.0);
    // Both ends can come up here, while randf_range stays below its upper end.
    const int64_t k = a.randi_range(1, 3);
    ASSERT_TRUE(k >= 1 && k <= 3);
    ++seen[k - 1];
  }
  // About 1000 of each are due in 3000 draws, and the seed keeps the result the same on each run.
  for (int n : seen) EXPECT_GT(n, 800);
  std::vector<int> items{1, 2, 3, 4, 5};
  a.shuffle(items);
  // Sorted again, the items show that the shuffle lost and repeated none.
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace engine
