// The dash: speed, acceleration, darkness, no hits and ghosts while it runs, and all of
// it put back when it ends.

#include <gtest/gtest.h>

#include "src/player/casters_container.h"
#include "src/spells/dash/dash_caster.h"
#include "src/spells/dash/ghost_effect.h"
#include "tests/game/spells/dash/learned_spell_fixture.h"

namespace game::test {
namespace {

using engine::Value;

// Dashes are fired by hand, and the mage's speed, acceleration, hurt box and tint are checked
// during and after them. Ghosts are looked up among the siblings of entity_container, not inside
// it. Changed stats reach the mage a frame or so late, so frames are stepped between firing a dash
// and reading the speed.
class DashTest : public LearnedSpellFixture {
 protected:
  // Ghosts queued for deletion stay in the child list until they are freed, so they are left out
  // of the count.
  int ghosts() const {
    int n = 0;
    for (const auto& child : entity_container->get_parent()->get_children())
      n += dynamic_cast<const GhostEffect*>(child.get()) && !child->is_queued_for_deletion();
    return n;
  }
  double move_speed() const { return player->stats->value(StatKey::move_speed); }
};

TEST_F(DashTest, ADashIsFastDarkUnhittableAndLeavesGhosts) {
  struct Case {
    Value move_speed;
    double speed_gain_share;  // of the walking speed, or
    double speed_gain;
    int acceleration;
  };
  // A plain number is added to the walking speed and a percentage multiplies it. From a walking
  // speed of 80, for example, 200 gives 280 and "50%" gives 120. The acceleration takes the bare
  // number in both cases.
  const Case cases[] = {{200, 0.0, 200.0, 200}, {"50%", 0.5, 0.0, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move_speed.dump());
    // This has to be read before the dash is fired, because it is the base for both the raised
    // speed and the restored one.
    const double walking = move_speed();
    auto& dash = learn<DashCaster>("dash", {{"move_speed", c.move_speed}, {"duration", 0.5}});
    fire(dash);
    EXPECT_EQ(player->accerelation, c.acceleration);
    step(2);  // the stats recompute at the end of the next frame
    EXPECT_DOUBLE_EQ(move_speed(), walking + walking * c.speed_gain_share + c.speed_gain);
    EXPECT_TRUE(player->dashing);
    EXPECT_TRUE(player->hurt_box_collision->is_disabled());
    EXPECT_EQ(player->animated_sprite->modulate, (engine::Color{0, 0, 0, 0.5f}));
    // About 0.43 s of the dash has now passed, which makes eight ghosts give or take one, and none
    // is old enough to have faded.
    run(0.4);
    // One ghost each twentieth of a second, each gone half a second after it appeared.
    EXPECT_GE(ghosts(), 7);
    EXPECT_LE(ghosts(), 9);
    run(0.2);
    EXPECT_FALSE(dash.casting);
    EXPECT_EQ(player->accerelation, DashCaster::WALK_ACCELERATION);
    EXPECT_DOUBLE_EQ(move_speed(), walking);
    EXPECT_FALSE(player->dashing);
    EXPECT_FALSE(player->hurt_box_collision->is_disabled());
    EXPECT_EQ(player->animated_sprite->modulate, (engine::Color{1, 1, 1, 1}));
    // The last ghost appears by 0.5 s and is gone by 1.0 s, and by now more than 1.2 s have
    // passed.
    run(0.6);
    EXPECT_EQ(ghosts(), 0) << "the last ghosts have faded";
    // Without the spell, the next case can learn it afresh with its own move_speed and measure a
    // plain walking speed.
    player->remove_spell("dash");
    step();
  }
}

TEST_F(DashTest, AGhostIsAStillCopyOfTheMageFadingOut) {
  player->animated_sprite->flip_h = true;
  player->position = {40, 30};
  // The dash lasts just longer than the 0.05 s between ghosts, enough to leave one behind.
  auto& dash = learn<DashCaster>("dash", {{"duration", 0.06}});
  fire(dash);
  run(0.06);
  const GhostEffect* ghost = nullptr;
  for (const auto& child : entity_container->get_parent()->get_children())
    if (auto* g = dynamic_cast<const GhostEffect*>(child.get())) ghost = g;
  ASSERT_TRUE(ghost);
  EXPECT_EQ(ghost->frames, player->animated_sprite->frames);
  EXPECT_EQ(ghost->get_animation(), player->animated_sprite->get_animation());
  EXPECT_TRUE(ghost->flip_h);
  EXPECT_EQ(ghost->get_global_position(), player->animated_sprite->get_global_position());
  EXPECT_LT(ghost->get_index(), entity_container->get_index()) << "drawn under the living";
  const float alpha = ghost->modulate.a;
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 1.0f);
  step();
  EXPECT_LT(ghost->modulate.a, alpha);
}

TEST_F(DashTest, ARefundMidDashPutsTheMageBack) {
  auto& dash = learn<DashCaster>("dash");
  fire(dash);
  step();
  // The dash has run for one frame here, so it is the removal of the spell that must undo its
  // changes.
  player->remove_spell("dash");
  step();
  EXPECT_EQ(player->accerelation, DashCaster::WALK_ACCELERATION);
  EXPECT_FALSE(player->dashing);
  EXPECT_FALSE(player->hurt_box_collision->is_disabled());
  EXPECT_EQ(player->animated_sprite->modulate, (engine::Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace game::test
