/*
 * Checks the countdown node that add_modifier_node builds for a record: how many frames pass
 * before it emits timeout, and how its HUD icon is added, updated and released. The fixture puts a
 * fake bar into the global HUD reference and a Stats node into the tree, and the tests pass that
 * Stats as the host. Time moves only through step(), so durations are checked as frame counts. A
 * new node needs one step() to enter the tree before its frames are counted.
 */
#include "src/components/timed_modifier/timed_modifier.h"

#include <gtest/gtest.h>

#include "src/classes/item_data.h"
#include "src/components/stats/stats.h"
#include "src/components/timed_modifier/modifier_icon_bar.h"
#include "src/core/global.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

// A HUD slot that keeps the last share it was shown.
class FakeSlot : public engine::Node, public ModifierIconSlot {
 public:
  void set_progress(double value, double max_value) override { share = value / max_value; }
  // Starts at -1, outside the range of a real share, so a slot that was never updated can't pass
  // for an empty one.
  double share = -1;
};

class FakeBar : public engine::Node, public ModifierIconBar {
 public:
  FakeBar() : engine::Node("consumable_slots") {}
  engine::Handle<engine::Node> add(const std::shared_ptr<DataRecord>& data) override {
    added.push_back(data->id());
    return add_child(std::make_unique<FakeSlot>());
  }
  void release_slot(const std::shared_ptr<DataRecord>& data) override { released.push_back(data->id()); }
  std::vector<std::string> added, released;
};

class TimedModifierTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    bar = tree.get_root()->add_child(std::make_unique<FakeBar>());
    global().hud_consumable_slots = bar;
    stats = tree.get_root()->add_child(std::make_unique<Stats>());
  }
  // Frames until the node emits timeout, counted from the frame after it entered.
  int frames_to_timeout(TimedModifier& node) {
    bool fired = false;
    engine::ScopedConnection c =
        node.timeout.connect([&](const std::shared_ptr<DataRecord>&) { fired = true; });
    int frames = 0;
    // The cap ends the loop if timeout never comes; the 1000 returned then matches no expected
    // count.
    while (!fired && frames < 1000) {
      step();
      ++frames;
    }
    return frames;
  }
  FakeBar* bar;
  Stats* stats;
};

TEST_F(TimedModifierTest, TicksEveryTwentiethOfASecond) {
  struct Case {
    double duration;
    int frames;  // 3 frames a tick at 60 frames a second
  };
  // A duration of 0 still takes one whole tick, so it ends after 3 frames like 0.05 does; 2.5 s is
  // 50 ticks, or 150 frames.
  for (const Case& c : {Case{0, 3}, Case{0.05, 3}, Case{0.1, 6}, Case{1, 60}, Case{2.5, 150}}) {
    auto record = std::make_shared<ItemData>(engine::Value{{"id", "m"}, {"modifier_duration", c.duration}});
    engine::Handle<TimedModifier> node = add_modifier_node(record, false, *stats);
    EXPECT_EQ(node->get_name(), "m");
    EXPECT_EQ(node->host.get(), stats);
    step();  // enters the tree at the end of this frame
    EXPECT_EQ(frames_to_timeout(*node.get()), c.frames) << c.duration;
    node->queue_free();
    step();
  }
}

TEST_F(TimedModifierTest, ARefreshRunsTheFullTimeAgainAndTheIconFollows) {
  auto record = std::make_shared<ItemData>(engine::Value{{"id", "haste"}, {"modifier_duration", 2.5}});
  engine::Handle<TimedModifier> node = add_modifier_node(record, true, *stats);
  step();
  ASSERT_EQ(bar->added, std::vector<std::string>{"haste"});
  auto* slot = dynamic_cast<FakeSlot*>(node->icon_node.get());
  ASSERT_TRUE(slot);
  // 60 frames are 20 ticks of 0.05 s, which leaves 1.5 of the 2.5 s.
  step(60);  // 1 s
  EXPECT_NEAR(slot->share, 1.5 / 2.5, 1e-9);
  node->set_duration(2.5);
  EXPECT_NEAR(slot->share, 1.0, 1e-9);
  node->add_duration(1.0);  // never beyond the full time
  EXPECT_NEAR(node->timer, 2.5, 1e-9);
  EXPECT_EQ(frames_to_timeout(*node.get()), 150);
  EXPECT_NEAR(slot->share, 0.0, 1e-9);
  EXPECT_EQ(bar->released, std::vector<std::string>{"haste"});
  step(6);  // further ticks emit again but release once
  EXPECT_EQ(bar->released.size(), 1u);
}

}  // namespace
}  // namespace game::test
