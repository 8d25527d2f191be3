#include "engine/core/scene_tree.h"

#include <gtest/gtest.h>

#include "engine/core/timer.h"

namespace engine {
namespace {

class Counter : public Node {
 public:
  using Node::Node;
  int frames = 0;
  int ticks = 0;

 protected:
  void _process(double) override { ++frames; }
  void _physics_process(double) override { ++ticks; }
};

TEST(SceneTree, FixedTicksFollowVariableFrames) {
  SceneTree tree;
  auto* c = tree.get_root()->add_child(std::make_unique<Counter>("c"));
  tree.step(1.0 / 30.0);   // two ticks due
  tree.step(1.0 / 120.0);  // half a tick: none yet
  tree.step(1.0 / 120.0);  // now one
  EXPECT_EQ(c->frames, 3);
  EXPECT_EQ(c->ticks, 3);
  EXPECT_EQ(tree.get_frame(), 3u);
  tree.set_time_scale(0.5);
  tree.step(1.0 / 60.0);
  tree.step(1.0 / 60.0);
  EXPECT_EQ(c->ticks, 4);
}

TEST(SceneTree, PauseStopsAllButAlwaysNodes) {
  SceneTree tree;
  auto* pausable = tree.get_root()->add_child(std::make_unique<Counter>("pausable"));
  auto* always_parent = tree.get_root()->add_child(std::make_unique<Node>("menu"));
  always_parent->set_process_mode(ProcessMode::ALWAYS);
  auto* inherits = always_parent->add_child(std::make_unique<Counter>("inherits"));
  auto* forced = always_parent->add_child(std::make_unique<Counter>("forced"));
  forced->set_process_mode(ProcessMode::PAUSABLE);
  tree.set_paused(true);
  tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_EQ(pausable->frames + pausable->ticks, 0);
  EXPECT_EQ(inherits->frames, 1);
  EXPECT_EQ(inherits->ticks, 1);
  EXPECT_EQ(forced->frames, 0);
  EXPECT_TRUE(inherits->can_process());
  EXPECT_FALSE(pausable->can_process());
}

TEST(SceneTree, TimersWhilePaused) {
  struct Case {
    ProcessMode mode;
    bool fires_while_paused;
  };
  for (const Case& c : {Case{ProcessMode::INHERIT, false}, Case{ProcessMode::ALWAYS, true}}) {
    SceneTree tree;
    auto* timer = tree.get_root()->add_child(std::make_unique<Timer>("t", 0.2, true, true));
    timer->set_process_mode(c.mode);
    int fired = 0;
    timer->timeout.connect([&] { ++fired; });
    tree.set_paused(true);
    for (int i = 0; i < 30; ++i) tree.step(SceneTree::PHYSICS_DELTA);
    EXPECT_EQ(fired, c.fires_while_paused ? 1 : 0);
  }
}

TEST(SceneTree, TimerFiresAtItsTimeNotBefore) {
  SceneTree tree;
  auto* timer = tree.get_root()->add_child(std::make_unique<Timer>("t", 0.2, false, true));
  int fired = 0;
  timer->timeout.connect([&] { ++fired; });
  for (int i = 0; i < 11; ++i) tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_EQ(fired, 0);  // 0.183 s
  tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_EQ(fired, 1);  // 0.2 s
  for (int i = 0; i < 12; ++i) tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_EQ(fired, 2);  // repeats

  int one_off = 0;
  Handle<SceneTreeTimer> t = tree.create_timer(0.05);
  t->timeout.connect([&] { ++one_off; });
  tree.set_paused(true);
  for (int i = 0; i < 5; ++i) tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_EQ(one_off, 0);
  tree.set_paused(false);
  for (int i = 0; i < 5; ++i) tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_EQ(one_off, 1);
  EXPECT_FALSE(t);  // gone after firing
}

TEST(SceneTree, ReloadMakesTheSceneAnewAtFrameEnd) {
  SceneTree tree;
  int made = 0;
  auto factory = [&] {
    ++made;
    return std::make_unique<Node>("main");
  };
  Node* first = tree.set_current_scene(factory(), factory);
  Handle<Node> old = first;
  ASSERT_TRUE(tree.reload_current_scene());
  EXPECT_EQ(tree.get_current_scene(), first);  // not before the frame ends
  tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_FALSE(old);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(tree.get_current_scene()->get_path(), "/root/main");

  tree.change_scene([] { return std::make_unique<Node>("menu"); });
  tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_EQ(tree.get_current_scene()->get_name(), "menu");
  EXPECT_EQ(tree.get_root()->get_child_count(), 1u);
}

}  // namespace
}  // namespace engine
