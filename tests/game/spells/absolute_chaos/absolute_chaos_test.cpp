// Absolute chaos: a frenzy of attack speed and no cooldowns for the other spells, with
// its own cooldown counted apart.

#include <gtest/gtest.h>

#include "src/core/sfx.h"
#include "src/spells/absolute_chaos/absolute_chaos_caster.h"
#include "src/spells/absolute_chaos/chaos_aura.h"
#include "tests/game/spells/dash/learned_spell_fixture.h"

namespace game::test {
namespace {

// Follows one cast through three phases: the running effect, its end and the new charge. The
// helper looks for the aura among the player's children, while the test reads the caster's fields,
// the player's stats and the sprite's shader parameter. The phases share one caster and one clock,
// so each run() goes on from where the last one stopped.
class AbsoluteChaosTest : public LearnedSpellFixture {
 protected:
  bool aura_shown() const {
    // An aura already queued for deletion counts as gone, even while the player still holds it.
    for (const auto& child : player->get_children())
      if (dynamic_cast<const ChaosAura*>(child.get()) && !child->is_queued_for_deletion()) return true;
    return false;
  }
};

TEST_F(AbsoluteChaosTest, TheFrenzyRunsForItsDurationThenCoolsDown) {
  // Halves both cooldowns: the ball's 4 s becomes 2 s and the ultimate's 30 s becomes 15 s.
  set_stat("cooldown_reduction", 0.5);
  BaseCaster& ball = learn<BaseCaster>("light_ball", {{"cooldown", 4}});
  auto& chaos = learn<AbsoluteChaosCaster>("absolute_chaos",
                                           {{"cooldown", 30}, {"attack_speed", "100%"}, {"duration", 2}});
  EXPECT_DOUBLE_EQ(chaos.cooldown, 15) << "cooldown reduction applies";
  const double attack_speed = player->stats->value(StatKey::attack_speed);
  const size_t sounds = sfx().playing_count();
  fire(chaos);
  step(2);  // the stats recompute at the end of the next frame
  EXPECT_DOUBLE_EQ(player->stats->value(StatKey::attack_speed), 2 * attack_speed);
  EXPECT_GT(sfx().playing_count(), sounds) << "the power-up sound";
  EXPECT_EQ(ball.cooldown, 0.0);
  EXPECT_DOUBLE_EQ(chaos.cooldown, 15) << "its own cooldown ignores the frenzy";
  EXPECT_EQ(player->animated_sprite->get_shader_param("add_border"), true);
  EXPECT_TRUE(aura_shown());
  run(1);
  EXPECT_DOUBLE_EQ(chaos.cooldown_node->get_value(), 15) << "its gauge stays full while it runs";
  // With the second before it this makes 2.1 s, just past the 2 s duration, so the effect is over
  // but hardly any of the new cooldown has counted.
  run(1.1);
  EXPECT_FALSE(chaos.casting);
  EXPECT_FALSE(chaos.allow_cast);
  EXPECT_FALSE(player->stats->get_modifier(AbsoluteChaosCaster::MODIFIER_ID));
  EXPECT_DOUBLE_EQ(player->stats->value(StatKey::attack_speed), attack_speed);
  EXPECT_DOUBLE_EQ(ball.cooldown, 2);
  EXPECT_EQ(player->animated_sprite->get_shader_param("add_border"), false);
  run(0.5);
  EXPECT_FALSE(aura_shown()) << "the aura has faded";
  EXPECT_NEAR(chaos.cooldown_node->get_value(), 15 - chaos.cooldown_elapsed, 1e-9);
  EXPECT_LT(chaos.cooldown_elapsed, 1) << "counted from the end of the effect";
}

}  // namespace
}  // namespace game::test
