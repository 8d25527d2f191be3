/*
 * Tests single behaviours by letting them run on a bare host for a number of frames and reading
 * its state, velocity and the nodes it creates. Hits are fed through the host's stats, which is
 * how knockback learns of them. Much of this is about behaviours that share the host: knockback
 * and freeze both switch the move group, and formation moves write the same velocity in the order
 * they were added. The last test uses a real skeleton to time its contact damage.
 */
#include <gtest/gtest.h>

#include "src/enemies/behaviours/constants.h"
#include "src/enemies/behaviours/handlers/chase_steer.h"
#include "src/enemies/behaviours/handlers/knockback.h"
#include "src/enemies/behaviours/handlers/range_attack.h"
#include "src/enemies/behaviours/handlers/shadow_chase_target.h"
#include "src/enemies/projectiles/ball/ball_projectile.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace game::test {
namespace {

using C = BehaviourConstants;

class HandlersTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    host = add_host();
    // The higher maximum needs a step to take effect before health can be raised to it. With 1000
    // health the hits of 1 damage below never kill the host.
    host->stats->set_raw_value("max_health", 1000);
    step();
    host->stats->set_current_health(1000);
  }
  void hit_host(double knockback, std::optional<engine::Vec2> direction = std::nullopt) {
    HitRecord hit;
    hit.damage = 1;
    hit.damage_knockback = knockback;
    // The hit comes from 10 pixels to the left, so a push without a given direction goes to the
    // right.
    hit.position = host->position + engine::Vec2{-10, 0};
    hit.direction = direction;
    host->stats->hitted(hit);
  }
  int balls() const {
    int n = 0;
    for (const auto& child : entities->get_children())
      n += dynamic_cast<BallProjectile*>(child.get()) != nullptr;
    return n;
  }
  TestHost* host = nullptr;
};

TEST_F(HandlersTest, ChasePlayerWalksAtItsSpeedAndStandsCloseToThePlayer) {
  host->container->add("chase_player");
  struct Case {
    const char* name;
    engine::Vec2 host_at;
    STATES state;
    engine::Vec2 velocity;
  };
  const Case cases[] = {
      {"far to the left", {140, 135}, STATES::WALK, {50, 0}},
      {"straight below", {240, 235}, STATES::WALK, {0, -50}},
      {"within 5 pixels", {243, 138}, STATES::IDLE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host->position = c.host_at;
    // Back to IDLE, so that a WALK seen after the step was set by the chase in this case.
    host->state = STATES::IDLE;
    step();
    EXPECT_EQ(host->state, c.state);
    EXPECT_EQ(host->velocity, c.velocity);
  }
  host->state = STATES::SPAWNING;
  host->position = {0, 0};
  step();
  EXPECT_EQ(host->state, STATES::SPAWNING) << "a spawning host is left alone";
  host->state = STATES::DEAD;
  step();
  EXPECT_EQ(host->state, STATES::DEAD) << "and a dead one stays dead";
  host->state = STATES::WALK;
  entities->remove_child(player);
  step();
  EXPECT_EQ(host->state, STATES::IDLE);
  EXPECT_EQ(host->velocity, (engine::Vec2{}));
}

TEST_F(HandlersTest, AKnockbackOf80PushesFor42FramesThenGivesTheMoveGroupBack) {
  host->container->add("chase_player");
  host->container->add("knockback");
  entities->remove_child(player);  // the chase would stand the host still
  hit_host(80);
  Behaviour* chase = host->container->get("chase_player");
  // The hit switches the group off at once, before any step, and the loop below counts frames
  // until it is on again.
  EXPECT_TRUE(chase->is_disabled());
  int pushed = 0;
  float last = 0;
  for (int frame = 0; frame < 60 && chase->is_disabled(); ++frame) {
    step();
    last = host->velocity.length();
    ++pushed;
  }
  EXPECT_EQ(pushed, 42);
  // The first frame moves at the full 80 and each later one at nine tenths of the one before, so
  // frame 42 has 80 * 0.9^41, about 1.06. One more frame would bring it below 1.
  EXPECT_NEAR(last, 80 * std::pow(0.9, 41), 1e-3);
  EXPECT_EQ(host->velocity.normalized(), (engine::Vec2{1, 0})) << "away from the hit";
  EXPECT_EQ(chase->get_disabled_count(), 0);
}

TEST_F(HandlersTest, AKnockbackHitWhilePushedRestartsAndTheMoveGroupIsDisabledOnce) {
  host->container->add("chase_player");
  auto* push = static_cast<KnockbackBehaviour*>(host->container->add("knockback"));
  hit_host(80);
  step(10);
  hit_host(50, engine::Vec2{0, 2});
  EXPECT_DOUBLE_EQ(push->knockback_force, 50);
  EXPECT_EQ(push->knockback_direction, (engine::Vec2{0, 2})) << "a given direction is used unchanged";
  // The second hit finds the group already off and adds no disable. A count of 2 would leave the
  // host unable to move, since the end of the push gives back one.
  EXPECT_EQ(host->container->get("chase_player")->get_disabled_count(), 1);
  hit_host(0);
  EXPECT_DOUBLE_EQ(push->knockback_force, 50) << "a hit without knockback changes nothing";
}

// Hits in one frame may find the move group changed since the one before: each sees it as it is.
TEST_F(HandlersTest, AKnockbackHitFindsTheMoveGroupAsItIsNow) {
  host->container->add("chase_player");
  host->container->add("knockback");
  hit_host(80);
  Behaviour* chase = host->container->get("chase_player");
  // The chase's count goes from 1 to 0 here. Knockback has to look at the group itself, for a
  // memory of its own earlier disable would now be out of date.
  host->container->enable_group(C::GROUP_MOVE);  // as a freeze ending would
  hit_host(80);
  EXPECT_TRUE(chase->is_disabled());
  // The new member starts enabled, so the group as a whole no longer counts as disabled and the
  // next hit switches it off again.
  Behaviour* steer = host->container->add("chase_steer");  // a move joins, on
  hit_host(80);
  EXPECT_TRUE(steer->is_disabled());
  hit_host(80);
  EXPECT_EQ(steer->get_disabled_count(), 1) << "a group found off is left as it is";
}

TEST_F(HandlersTest, AFrozenHostSlidesWhenHitButStaysFrozenAfterThePush) {
  host->container->add("chase_player");
  host->container->add("range_attack");
  host->container->add("knockback");
  host->container->add_modifier_behaviour("debuff_frozen");
  // The freeze has already switched the move group off, and knockback still sets the velocity.
  // Having disabled nothing itself, it must enable nothing when it ends, or the push would thaw
  // the host.
  hit_host(80);
  step();
  EXPECT_GT(host->velocity.length(), 0.0f);
  // Sixty frames outlast the 42 that a push of 80 takes.
  step(60);
  EXPECT_TRUE(host->container->disabled_group(C::GROUP_MOVE));
  EXPECT_TRUE(host->container->disabled_group(C::GROUP_ATTACK));
  host->container->remove_modifier_behaviour("debuff_frozen");
  EXPECT_FALSE(host->container->disabled_group(C::GROUP_MOVE));
}

TEST_F(HandlersTest, ARangedHostThatWaitedFiresAtOnceAndLosesAShotThatFallsDueWhileHitOrFrozen) {
  host->stats->set_raw_value("attack_range", 100);
  host->stats->set_raw_value("magic_damage", 6);
  step();
  auto* shooter = static_cast<RangeAttackBehaviour*>(host->container->add("range_attack"));
  host->position = {0, 135};
  // Ten seconds at 240 pixels from the player, well outside the range of 100. The timer runs on
  // meanwhile, so the shot comes in the first frame in range.
  step(600);
  EXPECT_EQ(balls(), 0);
  host->position = {180, 135};
  step();
  ASSERT_EQ(balls(), 1);
  EXPECT_GE(shooter->range_attack_cooldown, 1.6);
  EXPECT_LT(shooter->range_attack_cooldown, 2.4);

  for (const char* reason : {"hit", "frozen"}) {
    SCOPED_TRACE(reason);
    // Sets the next shot due at once. Both reasons block it, and the timer starts again all the
    // same: two frames later it is about 0.03.
    shooter->range_attack_timer = shooter->range_attack_cooldown;
    host->state = std::string(reason) == "hit" ? STATES::HITTED : STATES::WALK;
    host->can_move = std::string(reason) != "frozen";
    step(2);
    EXPECT_EQ(balls(), 1);
    EXPECT_LT(shooter->range_attack_timer, 0.1) << "the cooldown is spent all the same";
  }
}

TEST_F(HandlersTest, TheEnemyBallHitsThePlayersHurtBoxForItsShooter) {
  host->stats->set_raw_value("attack_range", 100);
  host->stats->set_raw_value("magic_damage", 6);
  step();
  // A timer of 5.0 is beyond any cooldown seen above, so the first shot is due immediately.
  Behaviour* shooter = host->container->add("range_attack", {{"range_attack_timer", 5.0}});
  host->position = {200, 135};
  step(30);
  EXPECT_EQ(player->hits, 1);
  EXPECT_EQ(player->last_hit.type, DAMAGE_TYPE::MAGIC);
  EXPECT_DOUBLE_EQ(player->last_hit.damage, 6);
  // The owner of the hit is the behaviour that fired, not the host node.
  EXPECT_EQ(player->last_hit.owner.get(), shooter);
  EXPECT_EQ(balls(), 0);
}

TEST_F(HandlersTest, FormationMovesFollowTheirTarget) {
  TestHost* leader = add_host();
  leader->position = {400, 135};
  leader->direction = {1, 0};
  leader->velocity = {30, 0};
  host->position = {0, 135};
  host->state = STATES::IDLE;
  // The order of adding decides the result. The shadow copies the leader's 30, then the steer
  // turns it a little toward its own speed of 50, giving 30.5. The other way round the copy would
  // wipe out the steer's change.
  host->container->add("shadow_chase_target", nullptr, leader);
  host->container->add("chase_steer", nullptr, leader);
  step();
  // The steer runs after the shadow: it turns the copied velocity toward the leader.
  EXPECT_EQ(host->state, STATES::WALK);
  EXPECT_EQ(host->direction, (engine::Vec2{1, 0}));
  EXPECT_NEAR(host->velocity.x, 30.5f, 1e-4);
  host->velocity = {};
  host->container->remove("shadow_chase_target");
  step();
  EXPECT_EQ(host->velocity, (engine::Vec2{50, 0})) << "a still host starts at full speed";
  entities->remove_child(leader);
  step();
  // With the leader gone the steer leaves the velocity as it was, unlike chase_player, which stops
  // the host.
  EXPECT_EQ(host->velocity, (engine::Vec2{50, 0}));
}

TEST_F(HandlersTest, AMeleeEnemyTouchingThePlayerHurtsOnContactAndAfterEachCooldown) {
  // Health is raised as for the host, so that the player outlives several bites.
  player->stats->set_raw_value("max_health", 1000);
  step();
  player->stats->set_current_health(1000);
  std::vector<int> hit_frames;
  player->stats->hitted_signal.connect(
      [&](const HitRecord&) { hit_frames.push_back(int(tree.get_frame())); });
  spawn("src/enemies/skeleton/skeleton", player->position);
  // Contact begins as the body comes out of its spawn glow.
  for (int frame = 0; frame < 60 && hit_frames.empty(); ++frame) step();
  ASSERT_EQ(hit_frames.size(), 1u);
  // The total is 2.5 seconds from the first hit. With gaps between 1.0 and 1.1 s the third hit
  // falls by 2.2 s and a fourth not before 3 s.
  step(149);
  ASSERT_EQ(hit_frames.size(), 3u) << "in 2.5 s of contact";
  for (size_t i = 1; i < hit_frames.size(); ++i) {
    const double gap = (hit_frames[i] - hit_frames[i - 1]) / 60.0;
    EXPECT_GT(gap, 1.0);
    EXPECT_LT(gap, 1.1);
  }
}

}  // namespace
}  // namespace game::test
