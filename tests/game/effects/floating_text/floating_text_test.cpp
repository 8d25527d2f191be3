/*
 * Checks the floating texts that the global object adds to the game scene for misses and damage.
 * An empty scene stands in for the game, so the text is its only child; stepping frames then
 * follows its scale, its rise and its removal, and a last test switches the setting off.
 */
#include "src/effects/floating_text/floating_text.h"

#include <gtest/gtest.h>

#include "engine/render/texture_store.h"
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
    global().set_nodes_refs();
  }
  // Fails when there is not exactly one child, and gives null when there is none or it is of
  // another type, so callers assert on the result.
  FloatingText* only_text() {
    engine::Node* game = global().game.get();
    EXPECT_EQ(game->get_child_count(), 1u);
    return game->get_child_count() ? dynamic_cast<FloatingText*>(game->get_child(0)) : nullptr;
  }
};

TEST_F(FloatingTextTest, AMissGrowsHoldsShrinksRisesAndGoes) {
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
  // Samples are absolute frames, so only the difference is stepped. Frame 27 is 0.45 s, halfway
  // through the shrink from 0.7 to 0.4, hence 0.55.
  int frame = 0;
  for (const Sample& s : samples) {
    step(s.frame - frame);
    frame = s.frame;
    EXPECT_NEAR(miss->scale.x, s.scale, 0.02f) << s.frame;
    EXPECT_NEAR(miss->scale.y, s.scale, 0.02f) << s.frame;
  }
  // It rises 20 per second: after 35 frames that is about 11.7, from 50 to 38.3.
  EXPECT_NEAR(miss->position.y, 50 - 20 * 35 / 60.0f, 0.5f);
  engine::Handle<FloatingText> gone = miss;
  // Frame 37 lies past the end at 0.6 s, which is frame 36.
  step(2);
  EXPECT_FALSE(gone);
}

TEST_F(FloatingTextTest, DamageShowsTheRoundedAmount) {
  struct Case {
    double amount;
    const char* text;
  };
  for (const Case& c : {Case{7.5, "8"}, Case{12.4, "12"}, Case{0.2, "0"}, Case{1234.0, "1234"}}) {
    global().add_damage_text(c.amount, {}, engine::Color{});
    FloatingText* t = only_text();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, c.text);
    EXPECT_NEAR(t->scale.x, 0.7f, 1e-6f);  // grows in from 0.3 below the full scale of 1
    // Clears the scene for the next case, because only_text() expects a single child.
    Global::node_remove_children(*global().game.get());
    step();
  }
}

TEST_F(FloatingTextTest, NothingShowsWhileTheSettingIsOff) {
  settings().set_floating_text(false);
  global().add_damage_text(5, {}, engine::Color{});
  global().add_miss_text({}, engine::Color{});
  EXPECT_EQ(global().game->get_child_count(), 0u);
}

}  // namespace
}  // namespace game::test
