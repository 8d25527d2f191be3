#include "engine/core/scene_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// Records the order of its calls in a shared log and runs a test's action on its first call.
class Logger : public Node {
 public:
  Logger(std::string name, std::vector<std::string>& log) : Node(std::move(name)), log_(log) {}
  std::function<void()> on_first_call;

 protected:
  void _process(double) override {
    log_.push_back(get_name());
    if (auto fn = std::exchange(on_first_call, nullptr)) fn();
  }

 private:
  std::vector<std::string>& log_;
};

TEST(SceneTree, CallsGoInEnterOrderAndFollowChangesDuringTheWalk) {
  SceneTree tree;
  std::vector<std::string> log;
  Node* root = tree.get_root();
  auto* a = root->add_child(std::make_unique<Logger>("a", log));
  root->add_child(std::make_unique<Node>("passive"));
  auto* b = root->add_child(std::make_unique<Logger>("b", log));
  a->add_child(std::make_unique<Logger>("a_late_child", log));  // entered after b
  auto* doomed = root->add_child(std::make_unique<Logger>("doomed", log));
  b->on_first_call = [&] {
    root->add_child(std::make_unique<Logger>("born_in_walk", log));
    std::unique_ptr<Node> gone = root->remove_child(doomed);  // leaves before its turn
  };
  tree.step(1.0 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a_late_child", "born_in_walk"}));
  log.clear();
  b->set_process(false);
  tree.step(1.0 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a_late_child", "born_in_walk"}));
  log.clear();
  // Leaving and coming back, or calls switched on again, put a node last.
  std::unique_ptr<Node> moved = root->remove_child(a);
  root->add_child(std::move(moved));
  b->set_process(true);
  tree.step(1.0 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"born_in_walk", "a", "a_late_child", "b"}));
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

namespace engine {
namespace {

class Clock : public Node {
 public:
  using Node::Node;
  double elapsed = 0.0;
  int ticks = 0;

 protected:
  void _process(double delta) override { elapsed += delta; }
  void _physics_process(double) override { ++ticks; }
};

TEST(SceneTree, TheGameSpeedSlowsTheWorldButNotTheScreensOverIt) {
  SceneTree tree;
  auto* world = tree.get_root()->add_child(std::make_unique<Clock>("world"));
  auto* screen = tree.get_root()->add_child(std::make_unique<Node>("screen"));
  screen->set_process_mode(ProcessMode::ALWAYS);
  auto* popup = screen->add_child(std::make_unique<Clock>("popup"));
  bool world_timer = false;
  bool screen_timer = false;
  tree.create_timer(0.6)->timeout.connect([&] { world_timer = true; });
  tree.create_timer(0.6, true)->timeout.connect([&] { screen_timer = true; });
  tree.set_game_speed(0.5);
  for (int i = 0; i < 60; ++i) tree.step(1.0 / 60.0);
  EXPECT_NEAR(world->elapsed, 0.5, 1e-9);
  EXPECT_NEAR(popup->elapsed, 1.0, 1e-9);
  EXPECT_EQ(world->ticks, 30);
  EXPECT_EQ(popup->ticks, 30);  // the physics is the world's: one clock for every body
  EXPECT_NEAR(tree.get_time(), 0.5, 1e-9);
  EXPECT_FALSE(world_timer);
  EXPECT_TRUE(screen_timer);
  // The death's slow motion (the time scale) comes on top.
  tree.set_time_scale(0.5);
  tree.step(1.0 / 60.0);
  EXPECT_NEAR(world->elapsed, 0.5 + 0.25 / 60.0, 1e-9);
  EXPECT_NEAR(popup->elapsed, 1.0 + 0.5 / 60.0, 1e-9);
}

}  // namespace
}  // namespace engine
