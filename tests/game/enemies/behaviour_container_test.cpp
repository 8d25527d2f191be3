/*
 * Tests the container that holds an enemy's behaviours, run on a bare TestHost in the enemy
 * fixture scene. Behaviours are shared by id: a second add returns the object already there and
 * raises its use count, and each remove gives one use back. Whether a behaviour runs depends on a
 * separate disabled count, which group calls change for all members together. Later tests reach
 * the container through content records and stats modifiers instead of direct calls. Most results
 * are read right after the call, while effects that live in the scene need a step() first.
 */
#include "src/enemies/behaviours/container/behaviour_container.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "src/components/stats/content_record.h"
#include "src/enemies/behaviours/constants.h"
#include "src/enemies/behaviours/handlers/chase_drops.h"
#include "src/enemies/behaviours/handlers/chase_steer.h"
#include "src/enemies/behaviours/handlers/move_to_position.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace game::test {
namespace {

using C = BehaviourConstants;

class BehaviourContainerTest : public EnemyFixture {
 protected:
  void SetUp() override {
    // The base SetUp runs first because add_host() puts the host under entities, which is null
    // until then.
    EnemyFixture::SetUp();
    host = add_host();
    container = host->container;
  }
  TestHost* host = nullptr;
  BehaviourContainer* container = nullptr;
};

// The disabled state is a signed count: true adds one, false takes one away, and the behaviour is
// off while the count is above zero. A signal goes out when that answer flips, not at each write.
// For {false, true, true} the count runs -1, 0, 1, so a single true is heard.
TEST_F(BehaviourContainerTest, DisablingCountsAndOnlyChangesOfTheEffectiveValueAreAnnounced) {
  struct Case {
    const char* name;
    std::vector<bool> writes;
    bool disabled;
    int count;
    std::vector<bool> announced;
  };
  const Case cases[] = {
      {"one disable", {true}, true, 1, {true}},
      {"two disables need two enables", {true, true, false}, true, 1, {true}},
      {"and the second enable frees it", {true, true, false, false}, false, 0, {true, false}},
      {"an enable without a disable goes below zero", {false}, false, -1, {}},
      {"then one disable leaves it enabled", {false, true}, false, 0, {}},
      {"and a second one disables it", {false, true, true}, true, 1, {true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Behaviour* b = container->add("chase_player");
    std::vector<bool> heard;
    // The listener joins after add(), so heard holds what the writes below cause and nothing from
    // the adding itself.
    b->disabled_changed.connect([&](bool v) { heard.push_back(v); });
    for (bool v : c.writes) b->set_disabled(v);
    EXPECT_EQ(b->is_disabled(), c.disabled);
    EXPECT_EQ(b->get_disabled_count(), c.count);
    EXPECT_EQ(heard, c.announced);
    // This gives back the one use, so the next case gets a behaviour whose count starts at zero
    // again.
    container->remove("chase_player");
  }
}

// An unknown group is not disabled, but a group that exists and has lost its last member is.
// Callers that must tell these two apart need has_group() as well.
TEST_F(BehaviourContainerTest, GroupsSwitchTheirMembersAndAnEmptySetCountsAsDisabled) {
  EXPECT_FALSE(container->has_group(C::GROUP_MOVE));
  EXPECT_FALSE(container->disabled_group(C::GROUP_MOVE));
  Behaviour* chase = container->add("chase_player");
  Behaviour* melee = container->add("melee_attack");
  EXPECT_EQ(chase->group, C::GROUP_MOVE);
  EXPECT_EQ(melee->group, C::GROUP_ATTACK);

  // Group calls stack like single ones: two disables bring the count to 2, the first enable to 1,
  // which is still off, and the second to 0.
  container->disable_group(C::GROUP_MOVE);
  container->disable_group(C::GROUP_MOVE);
  container->enable_group(C::GROUP_MOVE);
  EXPECT_TRUE(container->disabled_group(C::GROUP_MOVE));
  EXPECT_FALSE(melee->is_disabled());
  container->enable_group(C::GROUP_MOVE);
  EXPECT_FALSE(container->disabled_group(C::GROUP_MOVE));

  container->remove("chase_player");
  EXPECT_TRUE(container->has_group(C::GROUP_MOVE));
  EXPECT_TRUE(container->disabled_group(C::GROUP_MOVE));
  // Nothing to do for groups and ids that do not exist.
  container->enable_group(C::GROUP_BUFF);
  container->remove("knockback");
}

TEST_F(BehaviourContainerTest, AddingAnIdAgainCountsAUseAndAppliesItsDataWithoutStartingAgain) {
  auto* thief_hunt =
      static_cast<ChaseDropsBehaviour*>(container->add("chase_drops", {{"find_diretion_cooldown", 2.0}}));
  // The data of a repeated add is laid over the running object. It names the timer alone, so the
  // cooldown keeps the 2.0 from the first add.
  EXPECT_EQ(container->add("chase_drops", {{"find_diretion_timer", 0.5}}), thief_hunt);
  EXPECT_EQ(container->use_count("chase_drops"), 2);
  EXPECT_DOUBLE_EQ(thief_hunt->find_diretion_cooldown, 2.0);
  EXPECT_DOUBLE_EQ(thief_hunt->find_diretion_timer, 0.5);
  // add_once() applies its data too but takes no further use, so the two removes below are enough
  // to drop the behaviour.
  EXPECT_EQ(container->add_once("chase_drops", {{"find_diretion_cooldown", 3.0}}), thief_hunt);
  EXPECT_EQ(container->use_count("chase_drops"), 2);
  EXPECT_DOUBLE_EQ(thief_hunt->find_diretion_cooldown, 3.0);
  container->remove("chase_drops");
  EXPECT_TRUE(container->has("chase_drops"));
  container->remove("chase_drops");
  EXPECT_FALSE(container->has("chase_drops"));
  EXPECT_TRUE(container->process_queue().empty());
}

TEST_F(BehaviourContainerTest, AFreezeAddedTwiceIsOneObjectStartedOnceAndRemovedTwice) {
  container->add("chase_player");
  container->add("melee_attack");
  Behaviour* frozen = container->add("debuff_frozen");
  EXPECT_EQ(container->add("debuff_frozen"), frozen);
  EXPECT_EQ(container->use_count("debuff_frozen"), 2);
  EXPECT_EQ(frozen->group, C::GROUP_DEBUFF);
  // No per-frame work.
  EXPECT_EQ(container->process_queue(), (std::vector<std::string>{"chase_player", "melee_attack"}));
  step();
  EXPECT_NE(host->find_child("frozen_effect"), nullptr);
  EXPECT_TRUE(container->disabled_group(C::GROUP_MOVE));
  EXPECT_TRUE(container->disabled_group(C::GROUP_ATTACK));

  // The two calls to remove() both run on_remove, though the object goes with the second. The
  // freeze started once, so the count of chase_player goes to 1 at the start, 0 at this remove and
  // -1 at the next.
  container->remove("debuff_frozen");
  EXPECT_EQ(container->get("debuff_frozen"), frozen);
  EXPECT_FALSE(container->disabled_group(C::GROUP_MOVE));
  EXPECT_FALSE(container->disabled_group(C::GROUP_ATTACK));
  step();
  EXPECT_EQ(host->find_child("frozen_effect"), nullptr);

  container->remove("debuff_frozen");
  EXPECT_FALSE(container->has("debuff_frozen"));
  // Its on_remove ran again: the groups were enabled a second time.
  EXPECT_EQ(container->get("chase_player")->get_disabled_count(), -1);
}

TEST_F(BehaviourContainerTest, FaultyIdsAndDataKeysAreLoggedAndTheRestStillApplies) {
  engine::ErrorCapture errors;
  engine::Value record = engine::Value::object();
  record["behaviours"] = engine::Value::array({"chase_player", "fly_away"});
  // An entry is either a bare id or an object with id and data. The bad key stands beside a good
  // one to show that one fault does not throw away the rest of the same data.
  record["behaviours"].push_back(
      {{"id", "chase_drops"}, {"data", {{"no_such_field", 1}, {"find_diretion_cooldown", 4.0}}}});
  content_record::add_behaviours(*container, record["behaviours"]);
  EXPECT_TRUE(errors.contains("Invalid behaviour id: fly_away"));
  EXPECT_TRUE(errors.contains("invalid behavior data key: no_such_field"));
  EXPECT_TRUE(container->has("chase_player"));
  EXPECT_FALSE(container->has("fly_away"));
  EXPECT_DOUBLE_EQ(container->get_as<ChaseDropsBehaviour>("chase_drops")->find_diretion_cooldown, 4.0);
}

TEST_F(BehaviourContainerTest, APlayerTargetInARecordReachesTheBehaviourAsTheNode) {
  const engine::Value record = {{"behaviours", {{{"id", "chase_steer"}, {"data", {{"target", "player"}}}}}}};
  content_record::add_behaviours(*container, record["behaviours"]);
  auto* steer = container->get_as<ChaseSteerBehaviour>("chase_steer");
  ASSERT_NE(steer, nullptr);
  EXPECT_EQ(steer->target.get(), player);
  // The text is turned into the node outside the record, which keeps its string and can be applied
  // again to another host.
  EXPECT_EQ(record["behaviours"][0]["data"]["target"], "player");
}

TEST_F(BehaviourContainerTest, TheStatsModifiersBringAndTakeTheFreezeOnly) {
  step();
  host->stats->add_modifier({{"id", "item_boots"}, {"move_speed", 5}});
  host->stats->add_modifier({{"id", "debuff_frozen"}, {"move_speed", "-100%"}});
  // Called directly, so the container's reaction is seen at once. Both modifiers change
  // move_speed, yet just the debuff_frozen id becomes a behaviour.
  host->stats->_apply_modifiers();
  EXPECT_TRUE(container->has("debuff_frozen"));
  EXPECT_FALSE(container->has("item_boots"));
  host->stats->remove_modifier("debuff_frozen");
  host->stats->_apply_modifiers();
  EXPECT_FALSE(container->has("debuff_frozen"));
}

TEST_F(BehaviourContainerTest, WithoutStatsTheContainerRunsWithoutModifierReactions) {
  engine::ErrorCapture errors;
  // This host has no stats child and get_stats() returns null. The container logs that once it
  // looks for the node, but must still accept behaviours.
  TestHost* group_node = add_host(false);
  EXPECT_TRUE(errors.contains("not found stats node"));
  EXPECT_NE(group_node->container->add("chase_steer"), nullptr);
}

TEST_F(BehaviourContainerTest, ABehaviourThatRemovesItselfIsNotCalledAgainAndMayStillSignal) {
  host->position = {100, 100};
  auto* mover = static_cast<MoveToPositionBehaviour*>(
      container->add("move_to_position", {{"position", engine::Vec2{102, 100}}}));
  container->add("chase_steer");
  host->state = STATES::WALK;
  // A velocity other than zero at the start lets the zero at the end prove that it was reset.
  host->velocity = {7, 7};
  int moved = 0;
  mover->moved.connect([&] {
    ++moved;
    // By the time moved is signalled the behaviour has already left the container, so a listener
    // may add the same id again without raising an old use count.
    EXPECT_FALSE(container->has("move_to_position"));
  });
  // The goal is 2 pixels away. Further frames follow the arrival, and moved must stay at 1 while
  // chase_steer remains queued.
  step(3);
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(host->velocity, (engine::Vec2{}));
  EXPECT_EQ(container->process_queue(), (std::vector<std::string>{"chase_steer"}));
}

}  // namespace
}  // namespace game::test
