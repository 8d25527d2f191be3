// Proximity mines: the throw, lying in wait, what sets a mine off and what it shows.

#include <gtest/gtest.h>

#include "engine/physics/static_body_2d.h"
#include "src/components/explosion_area/explosion_area.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/sfx.h"
#include "src/effects/floor_hit/floor_hit_effect.h"
#include "src/spells/proximity_mines/proximity_mine.h"
#include "tests/game/spells/strike_common/strike_fixture.h"

namespace game::test {
namespace {

using engine::Vec2;

// Mines are thrown by a learned caster or placed through a helper with fixed speed, area, damage
// and knockback. A mine flies to its target position, lies there, and goes off on a contact or
// when its duration is over. Its explosion is then found in entity_container and its splash on the
// floor.
class ProximityMinesTest : public StrikeFixture {
 protected:
  // A duration of 0 gives the mine no time limit. The fields are set before it enters the tree,
  // and the handle lets a test see when it has been freed.
  engine::Handle<ProximityMine> mine_at(Vec2 from, Vec2 to, double duration) {
    auto made = std::make_unique<ProximityMine>();
    made->position = from;
    made->target_position = to;
    made->speed = 160;
    made->duration = duration;
    made->area = 40;
    made->damage = 9;
    made->damage_knockback = 80;
    return entity_container->add_child(std::move(made));
  }
  std::vector<FloorHitEffect*> splashes() { return all_of<FloorHitEffect>(*global().floor_container.get()); }
};

TEST_F(ProximityMinesTest, OneMineAVolleyThrownFromTheMage) {
  BaseCaster& caster = learn("proximity_mines", {{"cooldown", 2}, {"max_projectiles", 5}, {"duration", 0}});
  // Seconds become frames at 60 a second, and the two extra frames make up for the fraction that
  // int cuts off.
  step(int((caster.cooldown + caster.attack_speed_time) * 60) + 2);
  const std::vector<ProximityMine*> mines = all_of<ProximityMine>(*entity_container);
  ASSERT_EQ(mines.size(), 1u);
  EXPECT_EQ(caster.projectiles, 0) << "the volley ended with its one mine";
  EXPECT_LE(mines[0]->target_position.distance_to(player->position), 120.5);
  EXPECT_LE(mines[0]->position.distance_to(player->position), 10.0) << "on its way from the mage";
}

TEST_F(ProximityMinesTest, AMineWithoutDurationWaitsForAContact) {
  engine::Handle<ProximityMine> mine = mine_at({50, 50}, {130, 50}, 0);
  // The 80 pixels take half a second at 160 a second, so the mine has settled well before this
  // ends.
  run(1.0);
  ASSERT_TRUE(mine.get());
  EXPECT_TRUE(mine->is_lying());
  EXPECT_LE(mine->position.distance_to({130, 50}), ProximityMine::ARRIVAL);
  run(5.0);
  ASSERT_TRUE(mine.get()) << "no time of its own";
  TrainingTarget& enemy = target_at({200, 57});
  for (int frame = 0; frame < 120 && mine.get(); ++frame) {
    // The enemy closes in by one pixel a frame from 70 pixels away, so it reaches the mine well
    // within 120 frames.
    enemy.position -= Vec2{1, 0};
    step();
  }
  EXPECT_FALSE(mine.get());
  // The mine is freed before its explosion has struck, so the hit needs a few more frames.
  step(2);
  EXPECT_EQ(enemy.hits, 1);
}

TEST_F(ProximityMinesTest, AMineOnItsTimeShowsItsBurstOnlyOnScreen) {
  struct Case {
    Vec2 where;
    bool on_screen;
  };
  // Without a camera the screen is the world's first 480 by 270 pixels.
  for (const Case& c : {Case{{100, 100}, true}, Case{{2000, 2000}, false}}) {
    SCOPED_TRACE(c.on_screen ? "on screen" : "off screen");
    // Start and target are the same, so no flight is added to the half second.
    engine::Handle<ProximityMine> mine = mine_at(c.where, c.where, 0.5);
    // Sounds from before may still be playing, so the check below compares against this count and
    // not against zero.
    const size_t sounds = sfx().playing_count();
    std::vector<ExplosionArea*> explosions;
    int frames = 0;
    for (; frames < 60 && explosions.empty(); ++frames) {
      step();
      explosions = all_of<ExplosionArea>(*entity_container);
    }
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_NEAR(frames / 60.0, 0.5, 0.05);
    EXPECT_FALSE(mine.get());
    EXPECT_EQ(explosions[0]->area, 40);
    EXPECT_EQ(explosions[0]->damage, 9) << "the damage comes either way";
    EXPECT_EQ(explosions[0]->damage_knockback, 80);
    step();
    EXPECT_EQ(splashes().size(), c.on_screen ? 1u : 0u);
    EXPECT_EQ(sfx().playing_count() > sounds, c.on_screen);
    // The wait lets the first case's splash and sounds fade, so they cannot be taken for the
    // second case's.
    run(1.0);
  }
}

TEST_F(ProximityMinesTest, AWallStopsAMineWhereItIs) {
  auto* wall = entity_container->add_child(std::make_unique<engine::StaticBody2D>("wall"));
  wall->position = {100, 50};
  wall->add_child(engine::CollisionShape2D::rectangle({4, 40}));
  engine::Handle<ProximityMine> mine = mine_at({50, 50}, {200, 50}, 0);
  // In two seconds the mine could fly 320 pixels, over twice the 150 to its target. Stopping short
  // of x 100 is therefore the wall's doing, and with no duration it stays there to be checked.
  run(2.0);
  ASSERT_TRUE(mine.get());
  EXPECT_TRUE(mine->is_lying());
  EXPECT_LT(mine->position.x, 100);
}

}  // namespace
}  // namespace game::test
