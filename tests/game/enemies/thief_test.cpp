/*
 * Checks how a Thief hunts drops, what it gives back on death and how it moves when there is
 * nothing to take. Coins are placed in the drops node, the tree is stepped while the thief
 * collects them, and its death puts them back on rings around it. Those ring positions are also
 * tested alone through the static scatter_positions().
 */
#include "src/enemies/thief/thief.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "src/components/drop/drop.h"
#include "src/components/hit_box/hit_box.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace game::test {
namespace {

constexpr const char* THIEF = "src/enemies/thief/thief";

class ThiefTest : public EnemyFixture {
 protected:
  // Returns the thief after its spawn phase, so it is already free to hunt. The result is null if
  // the scene does not make a Thief.
  Thief* thief_at(engine::Vec2 at) {
    auto* thief = dynamic_cast<Thief*>(spawn(THIEF, at));
    finish_spawning();
    return thief;
  }
  Drop* coin_at(engine::Vec2 at) {
    return drops->add_child(Drop::make("coin", "assets/sprites/drops/coin.json", at));
  }
  size_t drops_on_floor() const { return drops->get_child_count(); }
};

TEST_F(ThiefTest, CollectedDropsFallOnTheSpotThenOnRingsOfSixTwelveAndSoOn) {
  struct Case {
    size_t n;
    std::vector<size_t> per_radius;  // drops at 0, 20, 40, ...
  };
  const Case cases[] = {{0, {}}, {1, {1}}, {2, {1, 1}}, {8, {1, 6, 1}}, {20, {1, 6, 12, 1}}};
  const engine::Vec2 center{100, 100};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const std::vector<engine::Vec2> at = Thief::scatter_positions(c.n, center);
    ASSERT_EQ(at.size(), c.n);
    std::vector<size_t> per_radius;
    for (size_t i = 0; i < at.size(); ++i) {
      const size_t ring = size_t(std::lround((at[i] - center).length() / Thief::RING_STEP));
      if (per_radius.size() <= ring) per_radius.resize(ring + 1);
      ++per_radius[ring];
      // The drops of a ring follow each other at equal angles, in the order they were picked.
      if (i >= 2 && ring == size_t(std::lround((at[i - 1] - center).length() / Thief::RING_STEP)) &&
          ring == 1) {
        // The remainder folds the difference into -pi to pi, since angle() jumps there: from 150
        // to -150 degrees is -300, which folds to the 60 expected of a full ring of six.
        const float step = (at[i] - center).angle() - (at[i - 1] - center).angle();
        EXPECT_NEAR(std::remainder(step, 2 * std::numbers::pi),
                    2 * std::numbers::pi / std::min<double>(c.n - 1, 6), 1e-4);
      }
    }
    EXPECT_EQ(per_radius, c.per_radius);
  }
}

TEST_F(ThiefTest, ItTakesTheClosestDropAndDropsWhatItTookWhenItDiesButNotOffTheMap) {
  Thief* thief = thief_at({40, 135});
  EXPECT_FALSE(thief->hit_box) << "no contact damage";
  EXPECT_EQ(thief->find_child("hit_box"), nullptr);
  // The far coin is added first, so taking the near one, 50 away against 160, shows a choice by
  // distance and not by order.
  Drop* far = coin_at({200, 135});
  Drop* near = coin_at({90, 135});
  engine::Handle<Drop> near_handle = near;
  step(60 * 3);
  ASSERT_EQ(thief->collected_drops.size(), 1u);
  EXPECT_FALSE(near_handle);
  EXPECT_EQ(thief->collected_drops[0].id, "coin");
  EXPECT_EQ(thief->collected_drops[0].texture, "assets/sprites/drops/coin.json");
  step(60 * 5);
  EXPECT_EQ(thief->collected_drops.size(), 2u);
  (void)far;

  // Near the map's left edge part of the first ring lies outside it.
  for (int i = 0; i < 6; ++i)
    thief->collected_drops.push_back({"coin", "assets/sprites/drops/coin.json", {}});
  // It now holds 2 + 6 = 8 drops. From x = 8, a ring of radius 20 reaches to x = -12, left of the
  // map.
  thief->position = {8, 135};
  engine::rng().set_seed(42);
  const std::vector<engine::Vec2> planned = Thief::scatter_positions(8, thief->get_global_position());
  const size_t inside = size_t(std::count_if(
      planned.begin(), planned.end(), [](engine::Vec2 p) { return global().map_bounds.has_point(p); }));
  ASSERT_LT(inside, 8u);
  // The same seed as before the planned positions, so that the death scatters the drops to those
  // very places. Any other draw from engine::rng() in between would shift them.
  engine::rng().set_seed(42);
  thief->die(false);
  step();
  // Both coins had been picked up, so the floor holds only what the death put there.
  EXPECT_EQ(drops_on_floor(), inside);
}

TEST_F(ThiefTest, WithNoDropsAroundItWalksOnePeriodAndStandsTheNext) {
  Thief* thief = thief_at({240, 60});
  // Decisions fall every 1.2 s of its hunt; sample in the middle of each period.
  std::vector<STATES> seen;
  for (int period = 0; period < 4; ++period) {
    // 36 + 36 steps make one period of 72, or 1.2 s, which keeps the sample as far as possible
    // from the decisions at either end.
    step(36);
    seen.push_back(thief->state);
    step(36);
  }
  EXPECT_EQ(seen, (std::vector<STATES>{STATES::IDLE, STATES::WALK, STATES::IDLE, STATES::WALK}));
}

}  // namespace
}  // namespace game::test
