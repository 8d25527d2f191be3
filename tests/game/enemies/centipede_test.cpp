/*
 * Tests the centipede boss, a head that drags a chain of body parts listed from the one behind the
 * head to the tail. Each test builds the boss from its scene and database record, lets a step join
 * the segments to the scene, then checks that head and parts act as one body. Growth is triggered
 * by calling the timer's handler, freezing goes through a stats modifier, and death through die().
 */
#include <gtest/gtest.h>

#include "src/components/stats/stats.h"
#include "src/core/database.h"
#include "src/enemies/behaviours/container/behaviour_container.h"
#include "src/enemies/bosses/centipede_boss/centipede_boss.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace game::test {
namespace {

class CentipedeTest : public EnemyFixture {
 protected:
  CentipedeBoss* add_boss(int level, engine::Vec2 at = {100, 135}) {
    std::unique_ptr<engine::Node> made = engine::instantiate_scene(CentipedeBoss::SCENE);
    // The typed pointer is taken while made still owns the node. After the move below entities
    // owns the boss, and the pointer lives as long as the boss stays in the scene.
    auto* boss = dynamic_cast<CentipedeBoss*>(made.get());
    EXPECT_TRUE(boss);
    // Record and level go in before add_child(), so they are in place when the boss enters the
    // tree.
    boss->data = *database().get("enemy_centipede_boss");
    boss->data["level"] = level;
    boss->position = at;
    entities->add_child(std::move(made));
    step();  // the segments join the entity container
    return boss;
  }
  // As a freezing hit does: the modifier, then a recomputation.
  void freeze(CentipedeBoss& boss) {
    boss.stats->add_modifier({{"id", "debuff_frozen"}, {"move_speed", "-100%"}});
    boss.stats->apply_modifiers();
  }
};

TEST_F(CentipedeTest, ALevelOneBossKeepsTenSegmentsEachFourteenBehind) {
  player->position = {470, 135};
  CentipedeBoss* boss = add_boss(1, {20, 135});
  // Six seconds of walking from x 20 toward x 470 pull the chain out straight, so each link must
  // lie to the left of the one ahead.
  step(60 * 6);
  ASSERT_EQ(boss->body_parts.size(), 10u);
  EXPECT_TRUE(boss->increase_body_timer->is_stopped());
  // Chasing the player to the right, the chain trails on the left, links exactly 14 apart.
  engine::Vec2 leader = boss->position;
  for (const CentipedeBoss::BodyPart& part : boss->body_parts) {
    EXPECT_NEAR(leader.distance_to(part.position), 14.0f, 1e-3);
    EXPECT_LT(part.position.x, leader.x);
    EXPECT_EQ(part.node->position, part.position);
    leader = part.position;
  }
  // Head on top, each segment above the one behind it.
  EXPECT_EQ(boss->z_index, 11);
  EXPECT_EQ(boss->body_parts.front().node->z_index, 10);
  EXPECT_EQ(boss->body_parts.back().node->z_index, 1);
}

TEST_F(CentipedeTest, AHigherLevelBossGrowsEveryTickButNeverWhileFrozen) {
  CentipedeBoss* boss = add_boss(2);
  EXPECT_FALSE(boss->increase_body_timer->is_stopped());
  // Two direct calls stand for two timer ticks, so the ten parts become 12 without waiting. Index
  // 9 is then the former tail.
  boss->_on_increase_body_timer_timeout();
  boss->_on_increase_body_timer_timeout();
  step();
  ASSERT_EQ(boss->body_parts.size(), 12u);
  // The old tails now look like segments; the newest is the tail.
  EXPECT_NE(boss->body_parts[9].node->frames, boss->body_parts[11].node->frames);
  EXPECT_EQ(boss->body_parts[9].node->frames, boss->body_parts[0].node->frames);
  EXPECT_EQ(boss->z_index, 13);

  freeze(*boss);
  step();
  // Both ways to grow are tried on the frozen boss: the handler itself, then three seconds of the
  // running timer.
  boss->_on_increase_body_timer_timeout();
  step(60 * 3);
  EXPECT_EQ(boss->body_parts.size(), 12u);
}

TEST_F(CentipedeTest, AFrozenBossStopsHeadAndTailAndShowsIceOnEverySegment) {
  CentipedeBoss* boss = add_boss(1);
  step(30);
  freeze(*boss);
  step(2);
  // Taken two frames after the freeze, once it has reached the chain, so any later movement would
  // show as a difference.
  const engine::Vec2 head = boss->position;
  const engine::Vec2 tail = boss->body_parts.back().position;
  step(30);
  EXPECT_EQ(boss->position, head);
  EXPECT_EQ(boss->body_parts.back().position, tail);
  for (const CentipedeBoss::BodyPart& part : boss->body_parts)
    EXPECT_TRUE(part.node->find_child("frozen_effect"));
  // Frozen, it cannot bite with any part.
  for (const CentipedeBoss::BodyPart& part : boss->body_parts) EXPECT_TRUE(part.hit_box->is_disabled());

  boss->stats->remove_modifier("debuff_frozen");
  boss->stats->apply_modifiers();
  step(3);
  for (const CentipedeBoss::BodyPart& part : boss->body_parts) {
    EXPECT_FALSE(part.node->find_child("frozen_effect"));
    EXPECT_FALSE(part.hit_box->is_disabled());
  }
  step(10);
  EXPECT_NE(boss->position, head);
}

TEST_F(CentipedeTest, DeathIsAnnouncedOnceWithABurstAtEveryPart) {
  CentipedeBoss* boss = add_boss(1);
  int deaths = 0;
  global().enemy_died.connect([&](engine::Node* body) {
    ++deaths;
    EXPECT_EQ(body, boss);
  });
  // Handles rather than raw pointers, because the segments are gone after the step below and a
  // handle then reads as empty.
  std::vector<engine::Handle<engine::AnimatedSprite>> sprites;
  for (const CentipedeBoss::BodyPart& part : boss->body_parts) sprites.push_back(part.node);
  // Bursts are added directly under main, while the boss sits deeper under entities, so this
  // difference counts bursts and is not changed by the boss leaving.
  const size_t children_before = main->get_child_count();
  boss->die();
  boss->die();
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(main->get_child_count() - children_before, 11u);  // head and ten segments
  step();
  for (const auto& sprite : sprites) EXPECT_FALSE(sprite.get());
}

}  // namespace
}  // namespace game::test
