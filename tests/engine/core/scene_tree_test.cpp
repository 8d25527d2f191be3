/*
 * Drives a SceneTree by hand through step() and checks what a frame does: fixed physics ticks
 * against variable frames, the order of process calls while nodes come and go, pausing, timers,
 * scene changes and game speed. Small Node subclasses count or log their own callbacks, and the
 * tests compare these records with results worked out by hand. The tree owns the nodes, so a raw
 * pointer kept by a test is good only while its node lives. Queued frees and scene changes happen
 * inside step(), at the end of the frame.
 */
#include "engine/core/scene_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/timer.h"

namespace engine {
namespace {

// Counts frame and physics callbacks apart, so a test can see how many of each a step produced.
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
  // Time left over from one step is kept for the next: two steps of 1/120 s add up to the third
  // tick, though each of them is a frame of its own.
  tree.step(1.0 / 30.0);   // two ticks due
  tree.step(1.0 / 120.0);  // half a tick: none yet
  tree.step(1.0 / 120.0);  // now one
  EXPECT_EQ(c->frames, 3);
  EXPECT_EQ(c->ticks, 3);
  EXPECT_EQ(tree.get_frame(), 3u);
  // The scale shrinks the time fed to the ticks: two frames of 1/60 s at half scale make one tick,
  // so the count goes from 3 to 4.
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
    // The exchange empties the member before the action runs, so it runs once, and the local `fn`
    // keeps the closure alive until it returns.
    if (auto fn = std::exchange(on_first_call, nullptr)) fn();
  }

 private:
  // Borrowed from the test and touched only in _process, so the log may end before the tree as
  // long as no step follows.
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
    // `gone` is the sole owner of the removed node and ends with this action, so the node is
    // destroyed in the middle of the walk. The walk must not reach for it afterwards.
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
  // a_late_child leaves and returns with its parent, so it lines up again right behind a; b,
  // switched on after that, comes last.
  root->add_child(std::move(moved));
  b->set_process(true);
  tree.step(1.0 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"born_in_walk", "a", "a_late_child", "b"}));
}

// The names of `nodes`, in order.
std::vector<std::string> names_of(const std::vector<Logger*>& nodes) {
  std::vector<std::string> names;
  for (const Logger* n : nodes) names.push_back(n->get_name());
  return names;
}

// A crowd whose members switch calls off and on and leave and come back between
// frames: each frame calls exactly the listed members, in listing order, whether the
// walk closes the gaps left behind or passes over them.
TEST(SceneTree, CallOrderHoldsThroughChurnInACrowd) {
  SceneTree tree;
  std::vector<std::string> log;
  Node* root = tree.get_root();
  std::vector<Logger*> crowd;
  for (int i = 0; i < 64; ++i) {
    crowd.push_back(root->add_child(std::make_unique<Logger>("n" + std::to_string(i), log)));
  }
  // The model the tree is held against: switching calls off erases a member, switching them on
  // appends it, and re-entering moves a listed member to the end.
  std::vector<Logger*> listed = crowd;
  // A fixed seed, so a failing frame fails again at the same number.
  Random random(7);
  for (int frame = 0; frame < 80; ++frame) {
    for (int64_t changes = random.randi_range(0, 24); changes > 0; --changes) {
      Logger* n = crowd[size_t(random.randi_range(0, 63))];
      const auto place = std::find(listed.begin(), listed.end(), n);
      // Values 0 to 2: two draws in three toggle the calls, the third takes the node out and puts
      // it back.
      if (random.randi_range(0, 2) > 0) {
        n->set_process(!n->is_processing());
        if (place == listed.end()) {
          listed.push_back(n);
        } else {
          listed.erase(place);
        }
      } else {
        // remove_child hands over the ownership and add_child takes it back, so `n` stays valid. A
        // member whose calls are off keeps them off on return, which is why it is not listed
        // below.
        root->add_child(root->remove_child(n));
        if (place != listed.end()) {
          listed.erase(place);
          listed.push_back(n);
        }
      }
    }
    log.clear();
    tree.step(1.0 / 60.0);
    ASSERT_EQ(log, names_of(listed)) << "frame " << frame;
  }
}

// What one node does during its call, with no gaps in the walk's list, with a few it
// passes over, and with many it closes as it goes.
TEST(SceneTree, ChangesDuringTheWalkWhateverItsGaps) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* what;
    std::function<void(std::vector<Logger*>&)> in_c_call;  // a, b, c, d, e in enter order
    Names first_frame;
    Names second_frame;
  };
  // Each row gives the calls of the frame in which c acts, then those of the next. Switching off
  // d, still ahead, drops its call at once; a, already behind, was called and is missing only from
  // the next frame.
  const Case cases[] = {
      {"switches itself off",
       [](auto& n) { n[2]->set_process(false); },
       {"a", "b", "c", "d", "e"},
       {"a", "b", "d", "e"}},
      {"switches off one ahead",
       [](auto& n) { n[3]->set_process(false); },
       {"a", "b", "c", "e"},
       {"a", "b", "c", "e"}},
      {"switches off one behind",
       [](auto& n) { n[0]->set_process(false); },
       {"a", "b", "c", "d", "e"},
       {"b", "c", "d", "e"}},
      {"switches itself off and on",
       [](auto& n) {
         // Off and on gives up the old place and takes a new one at the end, which this walk still
         // reaches: c is called twice in the first frame.
         n[2]->set_process(false);
         n[2]->set_process(true);
       },
       {"a", "b", "c", "d", "e", "c"},
       {"a", "b", "d", "e", "c"}},
      {"frees one ahead", [](auto& n) { n[4]->queue_free(); }, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
      {"takes one behind out and back",
       [](auto& n) { n[0]->get_parent()->add_child(n[0]->get_parent()->remove_child(n[0])); },
       {"a", "b", "c", "d", "e", "a"},
       {"b", "c", "d", "e", "a"}},
  };
  for (const int quiet : {0, 1, 16}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(quiet) + " switched off before");
      SceneTree tree;
      std::vector<std::string> log;
      std::vector<Logger*> nodes;
      for (const char* name : {"a", "b", "c", "d", "e"}) {
        nodes.push_back(tree.get_root()->add_child(std::make_unique<Logger>(name, log)));
        // The gaps lie between a and b: the nodes after them move down when they close.
        for (int i = 0; nodes.size() == 1 && i < quiet; ++i) {
          // Reached only just after a was added, while `nodes` holds one entry. The quiet nodes
          // are not stored there, so indices 0 to 4 stay a to e.
          tree.get_root()->add_child(std::make_unique<Logger>("quiet", log))->set_process(false);
        }
      }
      nodes[2]->on_first_call = [&] { c.in_c_call(nodes); };
      tree.step(1.0 / 60.0);
      EXPECT_EQ(log, c.first_frame);
      log.clear();
      tree.step(1.0 / 60.0);
      EXPECT_EQ(log, c.second_frame);
    }
  }
}

TEST(SceneTree, PauseStopsAllButAlwaysNodes) {
  SceneTree tree;
  auto* pausable = tree.get_root()->add_child(std::make_unique<Counter>("pausable"));
  auto* always_parent = tree.get_root()->add_child(std::make_unique<Node>("menu"));
  always_parent->set_process_mode(ProcessMode::ALWAYS);
  auto* inherits = always_parent->add_child(std::make_unique<Counter>("inherits"));
  auto* forced = always_parent->add_child(std::make_unique<Counter>("forced"));
  // A node's own mode beats the inherited one: `inherits` takes ALWAYS from the menu, while this
  // sibling stops with the pause.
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
    // Thirty ticks are 0.5 s, well past the 0.2 s wait, so a timer that stayed silent was held by
    // the pause. The other is one-shot and fires once, not twice.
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
  // 1/60 has no exact binary form, so twelve ticks may add up to slightly less than 0.2; the timer
  // must still fire on this tick and not on the thirteenth.
  tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_EQ(fired, 1);  // 0.2 s
  for (int i = 0; i < 12; ++i) tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_EQ(fired, 2);  // repeats

  int one_off = 0;
  // Three ticks' worth of time. The five paused steps use none of it, and the five after the pause
  // are enough to fire. The test holds only a handle, which shows when the timer is gone.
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
  // The tree gets a ready node and the factory to make it again: this call brings `made` to 1, the
  // reload to 2.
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

// Sums the deltas it is handed, which shows how fast time ran for this node, not just how often it
// was called.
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
  // Sixty frames are 1 s outside but 0.5 s of game time at half speed. The first timer follows
  // game time and falls short of 0.6 s; the second, made with `true`, does not and fires.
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
  // Of this 1/60 s the world gets 0.5 * 0.5 = 0.25, the popup just the time scale's 0.5.
  EXPECT_NEAR(world->elapsed, 0.5 + 0.25 / 60.0, 1e-9);
  EXPECT_NEAR(popup->elapsed, 1.0 + 0.5 / 60.0, 1e-9);
}

}  // namespace
}  // namespace engine
