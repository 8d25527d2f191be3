// The lightning arc: its chain across volleys, its end, its strike and its path.

#include "src/spells/arc_lightning/arc_lightning.h"

#include <gtest/gtest.h>

#include "src/effects/glow/glow.h"
#include "src/spells/arc_lightning/arc_lightning_caster.h"
#include "tests/game/spells/strike_common/strike_fixture.h"

namespace game::test {
namespace {

using engine::Value;
using engine::Vec2;

// Tests the arc at three depths: volleys shot by a learned caster, a single arc put into the scene
// by hand, and a bare arc asked only for its points. Where arcs strike, the result is read from
// training targets, with waits built from the caster's cooldown and attack interval. The helper's
// reference cast throws if the spell comes with another caster type.
class ArcLightningTest : public StrikeFixture {
 protected:
  ArcLightningCaster& learn_arc(const Value& fields) {
    return dynamic_cast<ArcLightningCaster&>(learn("arc_lightning", fields));
  }
};

TEST_F(ArcLightningTest, TheFirstChainOutlivesItsVolleyAndLaterOnesDoNot) {
  ArcLightningCaster& caster = learn_arc({{"cooldown", 3}, {"max_projectiles", 1}, {"bounces", 2}});
  const std::vector<TrainingTarget*> close{
      &target_at(player->position + Vec2{40, 0}), &target_at(player->position + Vec2{70, 0}),
      &target_at(player->position + Vec2{100, 0}), &target_at(player->position + Vec2{40, 30})};
  // The first arc leaves after the charge plus one attack interval, so the waits start from this
  // sum and not from a fixed number of seconds.
  const double shot = caster.cooldown + caster.attack_speed_time;
  run(shot + 1.3);
  EXPECT_EQ(hits_on(close), 5) << "the reset came while the third arc was on its way";
  EXPECT_EQ(caster.bounces, 3);
  // These 2 s and the 1 s below make up the 3 s cooldown. The count must stand still here, and the
  // extra attack interval then lets the next volley add its three hits, 8 - 5.
  run(2.0);
  EXPECT_EQ(hits_on(close), 5) << "charging";
  run(1.0 + caster.attack_speed_time);
  EXPECT_EQ(hits_on(close), 8) << "a counter left over ends the next volley at its first shot";
}

TEST_F(ArcLightningTest, AChainWithNobodyNearTheStruckEnemyEndsAndPushesAwayFromTheMage) {
  ArcLightningCaster& caster = learn_arc({{"cooldown", 5}, {"bounces", 3}, {"damage_knockback", 30}});
  TrainingTarget& lonely = target_at(player->position + Vec2{60, 0});
  // Stands 130 pixels beyond the struck enemy, too far for the chain to jump to.
  TrainingTarget& far = target_at(player->position + Vec2{190, 0});
  std::vector<HitRecord> hits;
  // The lambda keeps a reference to the local vector, so it is valid only while this test body
  // runs.
  lonely.stats->hitted_signal.connect(&lonely, [&hits](const HitRecord& hit) { hits.push_back(hit); });
  run(caster.cooldown + caster.attack_speed_time + 0.5);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(far.hits, 0);
  EXPECT_EQ(caster.projectiles, 0) << "the volley ended with the chain";
  // The hit carries the mage's position and not the target's, which gives the knockback its
  // direction away from the mage.
  EXPECT_EQ(hits[0].position, player->get_global_position());
  EXPECT_EQ(hits[0].damage_knockback, 30);
  EXPECT_EQ(hits[0].owner.get(), &caster);
}

TEST_F(ArcLightningTest, AnArcWithoutItsCasterOrTargetGoesWithItsGlowAndNoHit) {
  for (const bool lose_caster : {true, false}) {
    SCOPED_TRACE(lose_caster ? "caster removed" : "target gone");
    // A 100 s cooldown keeps the caster from shooting, so the arc made by hand is the only one in
    // the scene.
    ArcLightningCaster& caster = learn_arc({{"cooldown", 100}});
    TrainingTarget& target = target_at(player->position + Vec2{50, 0});
    auto made = std::make_unique<ArcLightning>();
    made->caster = &caster;
    made->source = player;
    made->target = &target;
    // Handles turn empty once their node is freed, which lets the test ask about the arc and its
    // glow after they are gone.
    engine::Handle<ArcLightning> arc = entity_container->add_child(std::move(made));
    step();
    ASSERT_TRUE(arc.get());
    engine::Handle<Glow> glow = arc->glow_node;
    ASSERT_TRUE(glow.get());
    EXPECT_FALSE(arc->inner_line_2d->points.empty());
    if (lose_caster) {
      player->remove_spell("arc_lightning");
    } else {
      target.queue_free();
    }
    // Waits 0.1 s past the moment of the strike, so a hit that still came would be counted.
    run(ArcLightning::STRIKE_DELAY + 0.1);
    EXPECT_FALSE(arc.get());
    EXPECT_FALSE(glow.get());
    // Only this round may read the target: in the other one it has been freed and the reference no
    // longer points at a node. It is removed here so that the next round starts without it.
    if (lose_caster) {
      EXPECT_EQ(target.hits, 0);
      target.queue_free();
    }
    step();
  }
}

TEST_F(ArcLightningTest, TheJaggedPathRunsRimToRimInAtMostTwentySteps) {
  struct Case {
    Vec2 target_position;
    size_t min_points, max_points;
  };
  // The point counts include both ends, so twenty steps in between give at most 22.
  const Case cases[] = {
      {{18, 0}, 2, 2},      // too short to bend
      {{0, -50}, 17, 22},   // steps of 1.4 to 2.8 pixels over 42
      {{400, 300}, 22, 22}  // the twenty steps run out first
  };
  for (const Case& c : cases) {
    ArcLightning arc;
    arc.target_position = c.target_position;
    arc.source_margin = 4;
    arc.target_margin = 8;
    const std::vector<Vec2> points = arc._get_points();
    const Vec2 direction = c.target_position.normalized();
    ASSERT_GE(points.size(), c.min_points);
    EXPECT_LE(points.size(), c.max_points);
    // For the target at (400, 300) the direction is (0.8, 0.6), so the path starts at (3.2, 2.4)
    // and ends at (393.6, 295.2).
    EXPECT_EQ(points.front(), direction * 4.0f);
    EXPECT_EQ(points.back(), c.target_position - direction * 8.0f);
  }
}

}  // namespace
}  // namespace game::test
