/*
 * Checks how Targets answers closest and random queries over the nodes in the group "targets", by
 * distance, state and a list of nodes to ignore. The answers rest on a listing taken by refresh(),
 * so tests add their nodes first, then call registry() and query. Two tests take nodes out of the
 * tree after a listing, which the queries must survive. Random queries draw from the shared
 * engine::rng(), which is seeded where draws are counted or runs repeated.
 */
#include "src/core/targets.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/value_json.h"
#include "src/classes/global_enums.h"
#include "src/core/services.h"
#include "tests/game/core/fake_fighter.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

// A target that fights, with a state.
class Body : public FakeFighter {
 public:
  Body(engine::Vec2 at, STATES s) : FakeFighter("body") {
    state = s;
    position = at;
    add_to_group("targets");
  }
};

// A target that does not fight.
class Prop : public engine::Node2D {
 public:
  explicit Prop(engine::Vec2 at) : engine::Node2D("prop") {
    position = at;
    add_to_group("targets");
  }
};

class TargetsTest : public GameFixture {
 protected:
  // The tree owns the node; the pointer returned is good only until the parent lets go of it.
  Body* body(engine::Vec2 at, STATES state = STATES::IDLE) {
    return tree.get_root()->add_child(std::make_unique<Body>(at, state));
  }
  Prop* prop(engine::Vec2 at) { return tree.get_root()->add_child(std::make_unique<Prop>(at)); }
  // Takes a new listing on each call, so nodes must be made before it.
  Targets& registry() {
    targets().refresh();
    return targets();
  }
};

TEST_F(TargetsTest, AnEmptyRegistryGivesNothing) {
  Targets& t = registry();
  EXPECT_EQ(t.get_closest_target({}), nullptr);
  EXPECT_EQ(t.get_random_target({}), nullptr);
  EXPECT_TRUE(t.get_random_targets({}, {}, 3).empty());
}

TEST_F(TargetsTest, ClosestTargetKeepsTheFirstOfEqualsAndHonoursDistanceStateAndIgnore) {
  // Multiples of 3-4-5 give distances of exactly 50, so the tie and the limit cases do not hinge
  // on rounding.
  Body* near_a = body({30, 40});  // 50 from the origin
  Body* near_b = body({40, 30});  // 50 too, listed second
  Body* far = body({0, 120});
  // This body and the dead one lie at distance 1, nearer than the others, so a query that
  // overlooked states would return one of them in each case.
  Body* spawning = body({1, 0}, STATES::SPAWNING);
  Body* dead = body({0, 1}, STATES::DEAD);
  Prop* stateless = prop({0, 80});
  body({9999, 0});
  Targets& t = registry();
  ASSERT_EQ(t.size(), 7u);

  struct Case {
    const char* name;
    std::vector<const engine::Node*> ignore;
    double distance;
    engine::Node2D* expected;
  };
  const Case cases[] = {
      {"a tie keeps the node listed first", {}, 0, near_a},
      {"a node exactly at the distance counts", {}, 50, near_a},
      {"just short of it, nothing", {}, 49.9, nullptr},
      {"ignored nodes are passed over", {near_a}, 0, near_b},
      {"a node without state is always eligible", {near_a, near_b}, 0, stateless},
      {"spawning and dead bodies never count", {near_a, near_b, stateless}, 0, far},
      {"distance 0 is no limit, but 9999 is never closest", {near_a, near_b, stateless, far}, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.get_closest_target({}, c.ignore, c.distance), c.expected);
  }
  (void)spawning;
  (void)dead;
}

TEST_F(TargetsTest, ANodeFreedSinceTheListingIsSkipped) {
  Body* gone = body({10, 0});
  Body* kept = body({20, 0});
  Targets& t = registry();
  tree.get_root()->remove_child(gone);
  // No new listing was taken, so size() still counts the freed node while the queries pass over
  // it.
  EXPECT_EQ(t.size(), 2u);
  EXPECT_EQ(t.get_closest_target({}), kept);
  // A query draws up to 21 times, so with two nodes listed the chance of drawing only the freed
  // one is 1 in 2^21, about two million.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(t.get_random_target({}), kept);
}

TEST_F(TargetsTest, RandomQueriesDrawAsOftenAsTheRulesSay) {
  // One eligible node among many: the draws can be counted on the shared generator.
  for (int i = 0; i < 9; ++i) body({float(i), 0}, STATES::DEAD);
  Body* only = body({50, 0});
  Targets& t = registry();

  struct Case {
    const char* name;
    int draws_when_missed;        // of randi_range(0, 9)
    std::function<bool()> query;  // true when it found the node
  };
  const Case cases[] = {
      {"random targets draw once per listed node", 10,
       [&] {
         std::vector<engine::Node2D*> found = t.get_random_targets({}, {}, 3);
         EXPECT_LE(found.size(), 1u);
         return !found.empty();
       }},
      {"random target draws up to 21 times", 21, [&] { return t.get_random_target({}) == only; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int missed = 0;
    for (uint64_t seed = 1; seed < 200 && missed < 3; ++seed) {
      engine::rng().set_seed(seed);
      const bool found = c.query();
      // Only misses are compared: a hit may end the drawing early, while a miss uses up the full
      // number of draws.
      if (found) continue;
      ++missed;
      // The next number shows where the shared generator stands. A fresh generator with the same
      // seed gives the same number only after as many draws.
      const uint32_t after_query = engine::rng().next_u32();
      engine::Random replay(seed);
      for (int d = 0; d < c.draws_when_missed; ++d) replay.randi_range(0, 9);
      EXPECT_EQ(after_query, replay.next_u32()) << "seed " << seed;
    }
    // The comparison runs only on a miss, so at least one is needed. With one eligible node in
    // ten, 10 draws miss with a chance of 0.9^10, about 35%, and 21 draws with about 11%.
    EXPECT_GT(missed, 0);
  }
}

TEST_F(TargetsTest, RandomTargetsAreDistinctEligibleAndAtMostTheSizeAsked) {
  std::vector<Body*> near;
  for (int i = 0; i < 3; ++i) near.push_back(body({float(i * 10), 0}));
  // Listed, but beyond the distance of 100 asked for below, so it takes up draws without ever
  // being a right answer.
  body({500, 0});
  Targets& t = registry();
  bool fewer_seen = false;
  for (uint64_t seed = 1; seed < 50; ++seed) {
    engine::rng().set_seed(seed);
    std::vector<engine::Node2D*> found = t.get_random_targets({}, {}, 3, 100);
    EXPECT_LE(found.size(), 3u);
    // Sorting the pointers brings repeats side by side, where adjacent_find sees them.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
    for (engine::Node2D* n : found) EXPECT_NE(std::find(near.begin(), near.end(), n), near.end());
    fewer_seen = fewer_seen || found.size() < 3;
  }
  // Four draws with repeats over three eligible of four: often fewer than asked.
  EXPECT_TRUE(fewer_seen);
}

TEST_F(TargetsTest, StatesStayRightWhenMembersLeaveRejoinAndAreReplacedBetweenListings) {
  Body* rejoining_dead = body({1, 0}, STATES::DEAD);
  Body* freed = body({2, 0});
  Body* leaving = body({3, 0});
  Body* dead = body({4, 0}, STATES::DEAD);
  // The first listing lets the registry take in these nodes before they leave, rejoin or are
  // freed.
  registry();
  rejoining_dead->remove_from_group("targets");
  rejoining_dead->add_to_group("targets");
  leaving->remove_from_group("targets");
  tree.get_root()->remove_child(freed);
  // Made after the free, so it may take the freed body's place in memory.
  Prop* replacement = prop({5, 0});
  Body* spawning = body({0, 0}, STATES::SPAWNING);
  Targets& t = registry();
  // The rejoined dead body, the other dead one, the prop and the spawning body; the freed one and
  // the one that left are gone.
  ASSERT_EQ(t.size(), 4u);
  // Only the prop is eligible: every body listed is dead or spawning.
  EXPECT_EQ(t.get_closest_target({}), replacement);
  // With the prop ignored nothing may be left; a dead or spawning body taken for an idle one would
  // show here.
  EXPECT_EQ(t.get_closest_target({}, {replacement}), nullptr);
  (void)dead;
  (void)spawning;
}

TEST_F(TargetsTest, TheListIsRebuiltEveryFrame) {
  body({0, 0});
  step();
  EXPECT_EQ(targets().size(), 1u);
  body({1, 0});
  // The new body is in the group but not yet in the listing, which the next step() takes anew.
  EXPECT_EQ(targets().size(), 1u);
  step();
  EXPECT_EQ(targets().size(), 2u);
}

}  // namespace
}  // namespace game::test
