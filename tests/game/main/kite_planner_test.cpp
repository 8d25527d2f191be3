#include "src/main/kite_planner.h"

#include <gtest/gtest.h>

#include "src/main/bot_player.h"

namespace game::test {
namespace {

// An open field 800 by 800 with the mage in the middle.
BotView field() {
  BotView view;
  view.at = {400.0f, 400.0f};
  view.bounds = engine::Rect2{{0.0f, 0.0f}, {800.0f, 800.0f}};
  return view;
}

TEST(KitePlannerTest, StepsOutOfAShotsPathInsteadOfRunningAlongIt) {
  BotView view = field();
  // A ball at the height of the hurt box, flying straight at the mage from the right.
  view.shots.push_back({view.at + engine::Vec2{90.0f, -9.0f}, {-220.0f, 0.0f}});
  const engine::Vec2 way = KitePlanner::choose(view, {});
  EXPECT_GT(std::abs(way.y), 0.5f) << way.x << "," << way.y;
}

TEST(KitePlannerTest, LeavesAFastEnemyBehindAndKeepsASlowOneInReach) {
  BotView view = field();
  // A bat at arm's length to the left: get away from it.
  view.enemies.push_back({view.at + engine::Vec2{-30.0f, 0.0f}, 70.0f});
  EXPECT_GT(KitePlanner::choose(view, {}).x, 0.5f);

  // A slow jelly just out of reach: close in on it, but never onto it.
  view.enemies = {{view.at + engine::Vec2{180.0f, 0.0f}, 24.0f}};
  EXPECT_GT(KitePlanner::choose(view, {}).x, 0.5f);
  view.enemies = {{view.at + engine::Vec2{90.0f, 0.0f}, 24.0f}};
  EXPECT_LE(KitePlanner::choose(view, {}).x, 0.0f);
}

TEST(KitePlannerTest, DoesNotFleeIntoAWall) {
  BotView view = field();
  // A wall just right of the mage and an enemy coming from the left.
  view.solid = [](engine::Vec2 p) { return p.x > 420.0f; };
  view.enemies.push_back({view.at + engine::Vec2{-40.0f, 0.0f}, 60.0f});
  const engine::Vec2 way = KitePlanner::choose(view, {});
  EXPECT_FALSE(view.is_solid(view.at + way * 30.0f)) << way.x << "," << way.y;
  EXPECT_NE(way, engine::Vec2{});
}

TEST(KitePlannerTest, FetchesADropOnlyWhenNoEnemyGuardsIt) {
  BotView view = field();
  view.pickups.push_back({view.at + engine::Vec2{0.0f, -120.0f}, 1.0f});
  EXPECT_LT(KitePlanner::choose(view, {}).y, -0.5f);
  view.enemies.push_back({view.pickups[0].position + engine::Vec2{10.0f, 0.0f}, 70.0f});
  EXPECT_GE(KitePlanner::choose(view, {}).y, 0.0f);
}

TEST(KitePlannerTest, WalksRoundAnObstacleToSeeAHiddenTarget) {
  BotView view = field();
  // A wall between the mage and a slow target beyond it: the way on is round its end.
  view.solid = [](engine::Vec2 p) { return p.x > 440.0f && p.x < 460.0f && p.y > 320.0f && p.y < 480.0f; };
  view.enemies.push_back({{520.0f, 400.0f}, 20.0f});
  const engine::Vec2 way = KitePlanner::choose(view, {});
  EXPECT_GT(std::abs(way.y), 0.5f) << way.x << "," << way.y;
}

TEST(KitePlannerTest, FetchesALoneStragglerAcrossTheField) {
  BotView view = field();
  view.enemies.push_back({{780.0f, 400.0f}, 20.0f});
  EXPECT_GT(KitePlanner::choose(view, {}).x, 0.5f);
}

TEST(KitePlannerTest, WithNothingAboutWalksBackToTheMiddle) {
  BotView view = field();
  view.at = {60.0f, 400.0f};
  EXPECT_GT(KitePlanner::choose(view, {}).x, 0.5f);
}

TEST(BotPlayerTest, KeysWalkEightWays) {
  struct Case {
    engine::Vec2 direction;
    std::array<bool, 4> keys;  // up, down, left, right
  };
  const Case cases[] = {
      {{0.0f, 0.0f}, {false, false, false, false}}, {{1.0f, 0.0f}, {false, false, false, true}},
      {{-1.0f, 0.0f}, {false, false, true, false}}, {{0.0f, -1.0f}, {true, false, false, false}},
      {{0.0f, 1.0f}, {false, true, false, false}},  {{0.7f, 0.7f}, {false, true, false, true}},
      {{-0.7f, -0.7f}, {true, false, true, false}}, {{0.95f, 0.2f}, {false, false, false, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BotPlayer::keys_for(c.direction), c.keys) << c.direction.x << "," << c.direction.y;
  }
}

}  // namespace
}  // namespace game::test
