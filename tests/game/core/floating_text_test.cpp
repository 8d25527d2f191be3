/*
 * Follows damage numbers and miss texts from the call on Global to the FloatingText nodes that
 * appear under the game node. The tests cover the animation of a text, the merging of hits by
 * target or by place and colour, and the reuse of text nodes. Time moves only through step(), 1/60
 * s a frame, so hits added without a step between them fall within one frame. Hidden texts stay
 * children of the game node, which is why the tests tell the child count from the texts on show.
 */
#include "src/core/floating_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/texture_store.h"
#include "src/core/floating_text_pool.h"
#include "src/core/global.h"
#include "src/core/settings.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

class FloatingTextTest : public GameFixture {
 protected:
  void SetUp() override {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    GameFixture::SetUp();
    tree.set_current_scene(std::make_unique<engine::Node>("main"));
    // Has to follow set_current_scene: the references are looked up in the current scene, and
    // texts are added under the game node found there.
    global().set_nodes_refs();
  }
  // The EXPECT does not stop the test, so an empty game node gives null here and the callers
  // assert on the result. A count of 1 also shows that no second node was made.
  FloatingText* only_text() {
    engine::Node* game = global().game.get();
    EXPECT_EQ(game->get_child_count(), 1u);
    return game->get_child_count() ? dynamic_cast<FloatingText*>(game->get_child(0)) : nullptr;
  }
};

TEST_F(FloatingTextTest, AMissGrowsHoldsShrinksRisesAndHides) {
  const engine::Color orange = *engine::Color::parse("#f79617");
  global().add_miss_text({100, 50}, orange);
  FloatingText* miss = only_text();
  ASSERT_TRUE(miss);
  EXPECT_EQ(miss->text, "miss");
  EXPECT_EQ(miss->color, orange);
  EXPECT_EQ(miss->z_index, 999);
  EXPECT_EQ(miss->get_global_position(), engine::Vec2(100, 50));
  struct Sample {
    int frame;
    float scale;
  };
  // 0.4 at the start, 0.7 from 0.2 s to 0.3 s, back to 0.4 at 0.6 s.
  const Sample samples[] = {{0, 0.4f}, {12, 0.7f}, {18, 0.7f}, {27, 0.55f}, {35, 0.4f}};
  int frame = 0;
  for (const Sample& s : samples) {
    // Sample frames count from the start, so only the difference is stepped: 0, 12, 6, 9 and 8
    // frames. Frame 27 is 0.45 s, halfway through the shrinking from 0.7 to 0.4, which gives 0.55.
    step(s.frame - frame);
    frame = s.frame;
    EXPECT_NEAR(miss->scale.x, s.scale, 0.02f) << s.frame;
    EXPECT_NEAR(miss->scale.y, s.scale, 0.02f) << s.frame;
  }
  // The text rises 20 units a second: after 35 frames it has gone up by about 11.7, from 50 to
  // 38.3.
  EXPECT_NEAR(miss->position.y, 50 - 20 * 35 / 60.0f, 0.5f);
  // Frame 37 is 0.617 s, just past the end at 0.6 s.
  step(2);
  EXPECT_FALSE(miss->is_showing());
  EXPECT_FALSE(miss->is_processing());
  // The next text takes it up again.
  global().add_damage_text(3, {10, 10}, orange);
  // The same node as before, so its text, scale and processing all have to be set anew when it is
  // taken up.
  EXPECT_EQ(only_text(), miss);
  EXPECT_TRUE(miss->is_showing());
  EXPECT_EQ(miss->text, "3");
  EXPECT_NEAR(miss->scale.x, 0.7f, 1e-6f);
}

TEST_F(FloatingTextTest, DamageShowsTheRoundedAmount) {
  struct Case {
    double amount;
    const char* text;
  };
  // Halves round up, and an amount that rounds to 0 still shows a text.
  for (const Case& c : {Case{7.5, "8"}, Case{12.4, "12"}, Case{0.2, "0"}, Case{1234.0, "1234"}}) {
    global().add_damage_text(c.amount, {}, engine::Color{});
    FloatingText* t = only_text();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, c.text);
    EXPECT_NEAR(t->scale.x, 0.7f, 1e-6f);  // grows in from 0.3 below the full scale of 1
    // Each case uses the same place and colour, so a text left over from the last one would take
    // in the next amount.
    Global::node_remove_children(*global().game.get());
    step();
  }
}

// The texts on show in child order. A node that is reused keeps its place, so the order is that in
// which the nodes were made, not that of the hits.
std::vector<std::string> shown_texts() {
  std::vector<std::string> out;
  for (const auto& child : global().game->get_children()) {
    auto* t = dynamic_cast<FloatingText*>(child.get());
    if (t && t->is_showing()) out.push_back(t->text);
  }
  return out;
}

TEST_F(FloatingTextTest, HitsOnOneTargetInOneFrameShowAsOneNumber) {
  const uint64_t skeleton = 11, bat = 12;
  // The skeleton's hits sum to 5.6 + 7.2 = 12.8 and show as 13, although they lie 50 units apart.
  global().add_damage_text(5.6, {0, 0}, engine::Color{}, skeleton);
  global().add_damage_text(7.2, {100, 0}, engine::Color{}, bat);
  // The skeleton was pushed away from its first hit within the frame.
  global().add_damage_text(7.2, {0, 50}, engine::Color{}, skeleton);
  global().add_damage_text(4, {200, 0}, engine::Color{});  // no target: merged by place only
  global().add_damage_text(4, {300, 0}, engine::Color{});
  EXPECT_EQ(shown_texts(), (std::vector<std::string>{"13", "7", "4", "4"}));
  step();
  // A new frame: the target no longer joins the hits, so the same place as the second hit starts a
  // number of its own.
  global().add_damage_text(1, {0, 50}, engine::Color{}, skeleton);
  EXPECT_EQ(shown_texts(), (std::vector<std::string>{"13", "7", "4", "4", "1"}));
}

TEST_F(FloatingTextTest, HitsNearANumberOnShowOfItsColourAddToIt) {
  const engine::Color orange = *engine::Color::parse("#f79617"), red = *engine::Color::parse("#dc0500");
  const engine::Vec2 reach = FloatingTextPool::MERGE_REACH;
  global().add_damage_text(10, {100, 100}, orange, 1);
  struct Case {
    engine::Vec2 at;
    engine::Color color;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{100 + reach.x - 1, 100 - reach.y + 1}, orange, {"11"}},  // inside the reach
      {{100, 100}, red, {"11", "1"}},                            // another colour
      {{100 + reach.x, 100}, orange, {"11", "1", "1"}},          // just out of reach
  };
  // Each hit gets a target of its own, so only place and colour can explain a merge.
  uint64_t target = 2;
  for (const Case& c : cases) {
    global().add_damage_text(1, c.at, c.color, target++);
    EXPECT_EQ(shown_texts(), c.shown) << c.at.x << "," << c.at.y;
  }
  // Later frames still add while it shows; once it is gone a new number starts.
  step(10);
  // Adds 5 to the 11 on show, ten frames after the number appeared.
  global().add_damage_text(5, {95, 100}, orange, target++);
  EXPECT_EQ(shown_texts(), (std::vector<std::string>{"16", "1", "1"}));
  step(40);
  global().add_damage_text(5, {95, 100}, orange, target++);
  EXPECT_EQ(shown_texts(), std::vector<std::string>{"5"});
}

TEST_F(FloatingTextTest, PastTheCapTheOldestTextShowsTheNewest) {
  const size_t cap = FloatingTextPool::CAPACITY;
  auto text_at = [](size_t i) { return dynamic_cast<FloatingText*>(global().game->get_child(i))->text; };
  // Each number far from the others, so that only the targets merge them.
  auto spot = [](size_t i, float row) { return engine::Vec2{float(i) * 50.0f, row}; };
  // Fills the pool: child i shows the number i and belongs to target 100 + i.
  for (size_t i = 0; i < cap; ++i) global().add_damage_text(double(i), spot(i, 0), engine::Color{}, 100 + i);
  step();
  global().add_damage_text(1000, spot(0, 1000), engine::Color{}, 1);
  // Fatal, because text_at reads children by index without a check.
  ASSERT_EQ(global().game->get_child_count(), cap);
  EXPECT_EQ(text_at(0), "1000");
  EXPECT_EQ(text_at(1), "1");

  // Within one frame: the text taken back from target 100 merges no more of its hits.
  step();
  // One hit more than the pool holds. Child 0 shows the newest text, so target 100 takes child 1,
  // the oldest, and the round ends with target 100 + cap taking child 1 back from it.
  for (size_t i = 0; i <= cap; ++i) global().add_damage_text(1, spot(i, 2000), engine::Color{}, 100 + i);
  // Target 100 has lost its text, so its 5 may not go into child 1 and takes the next oldest,
  // child 2. The 2 after it joins the 1 of target 100 + cap, which makes 3.
  global().add_damage_text(5, spot(0, 2000), engine::Color{}, 100);
  global().add_damage_text(2, spot(cap, 2000), engine::Color{}, 100 + cap);
  EXPECT_EQ(text_at(1), "3");  // 100 + cap
  EXPECT_EQ(text_at(2), "5");  // 100 again

  step(40);
  EXPECT_TRUE(shown_texts().empty());
  global().add_damage_text(2, {}, engine::Color{}, 1);
  EXPECT_EQ(shown_texts(), std::vector<std::string>{"2"});
  // With all texts hidden, the new one reuses a node instead of adding to the pool.
  EXPECT_EQ(global().game->get_child_count(), cap);
}

TEST_F(FloatingTextTest, NothingShowsWhileTheSettingIsOff) {
  settings().set_floating_text(false);
  global().add_damage_text(5, {}, engine::Color{});
  global().add_miss_text({}, engine::Color{});
  // No node is made at all, as opposed to one that is made and hidden.
  EXPECT_EQ(global().game->get_child_count(), 0u);
}

}  // namespace
}  // namespace game::test
