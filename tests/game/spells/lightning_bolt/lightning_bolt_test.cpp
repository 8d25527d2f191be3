// The lightning bolt: its volley over few enemies, its strike and how it goes.

#include "src/spells/lightning_bolt/lightning_bolt.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_server.h"
#include "src/components/explosion_area/explosion_area.h"
#include "tests/game/spells/strike_common/strike_fixture.h"

namespace game::test {
namespace {

using engine::Vec2;

// Bolts are tested as a caster's volley and as single ones placed in entity_container. Timing
// carries most of the checks: a bolt follows its target for 0.2 s, strikes, and stays until both
// its animation and its thunder are over.
class LightningBoltTest : public StrikeFixture {};

TEST_F(LightningBoltTest, ALoneEnemyInRangeTakesTheWholeVolley) {
  BaseCaster& caster = learn("lightning_bolt", {{"cooldown", 10}, {"max_projectiles", 3}});
  TrainingTarget& lone = target_at(player->position + Vec2{50, 20});
  target_at(player->position + Vec2{400, 0});  // out of range
  // Four attack intervals leave one to spare for three bolts, and the extra half second lets the
  // last one strike.
  run(caster.cooldown + 4 * caster.attack_speed_time + 0.5);
  EXPECT_EQ(lone.hits, 3);
  EXPECT_EQ(caster.projectiles, 0) << "the volley is over";
}

TEST_F(LightningBoltTest, ABoltFollowsItsTargetThenBurstsThereWithoutAPush) {
  // The caster's area of 20 and the stat's 4 make the 24 given to the bolt below. The explosion
  // must also measure 24; adding the stat a second time would give 28.
  BaseCaster& caster = learn("lightning_bolt", {{"cooldown", 100}, {"area", 20}});
  set_stat("spell_area", 4);
  TrainingTarget& target = target_at({100, 100});
  auto made = std::make_unique<LightningBolt>();
  made->caster = &caster;
  made->target = &target;
  made->area = 24;
  made->position = target.position;
  engine::Handle<LightningBolt> bolt = entity_container->add_child(std::move(made));
  std::vector<ExplosionArea*> explosions;
  // The target moves one pixel a frame, so after 0.2 s, or 12 frames, it has gone from x 100 to
  // 112. The search stops at the first explosion, before the target moves on.
  for (int frame = 0; frame < 30 && explosions.empty(); ++frame) {
    target.position += Vec2{1, 0};
    step();
    explosions = all_of<ExplosionArea>(*entity_container);
  }
  ASSERT_EQ(explosions.size(), 1u);
  EXPECT_NEAR(explosions[0]->get_global_position().x, 112, 2.0) << "0.2 s of following";
  EXPECT_EQ(explosions[0]->damage_knockback, 0);
  EXPECT_EQ(explosions[0]->area, 24);
  EXPECT_TRUE(bolt->glow->visible);
}

TEST_F(LightningBoltTest, ABoltGoesWhenItsThunderHasRolledAway) {
  // Without a mixer there is no thunder to wait for, so the bolt goes with its animation.
  for (const bool with_mixer : {false, true}) {
    SCOPED_TRACE(with_mixer ? "with a mixer" : "silent");
    std::unique_ptr<engine::AudioServer> mixer;
    if (with_mixer) mixer = std::make_unique<engine::AudioServer>();
    engine::Handle<LightningBolt> bolt = entity_container->add_child(std::make_unique<LightningBolt>());
    double lived = 0.0;
    while (bolt.get() && lived < 3.0) {
      step();
      // The mixer advances by the same delta as the scene, so the thunder ends in simulated time
      // and not by the real clock.
      if (mixer) mixer->update(engine::SceneTree::PHYSICS_DELTA);
      lived += engine::SceneTree::PHYSICS_DELTA;
    }
    EXPECT_FALSE(bolt.get());
    // The animation ends at 0.375 s; the thunder plays from the strike at 0.2 s.
    if (with_mixer) {
      EXPECT_GT(lived, 0.9);
    } else {
      EXPECT_NEAR(lived, 0.4, 0.05);
    }
  }
}

}  // namespace
}  // namespace game::test
