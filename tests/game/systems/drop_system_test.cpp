/*
 * Checks how a drop is chosen and how it looks. The roll walks a table of chances in order and
 * gives one id or an empty one, tested by counting many seeded draws; describe turns a kind into
 * an id and a texture, drawing consumables from a list that the test fills.
 */
#include "src/systems/drop/drop_system.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "src/core/database.h"
#include "src/core/services.h"

namespace game {
namespace {

TEST(DropSystemRoll, OnlyTheFirstEntryThatComesUpDrops) {
  const engine::Value coin_then_chest =
      engine::Value::parse(R"([{"id": "coin", "proc_chance": 0.5}, {"id": "chest", "proc_chance": 0.1}])");
  // The chest is rolled only when the coin fails. At factor 1 that is 0.5 * 0.1 = 0.05 for the
  // chest and 0.5 * 0.9 = 0.45 for nothing.
  struct Case {
    double factor;
    double coin, chest, none;
  };
  // With a factor of 2 the coin's chance reaches 1: always a coin, never a chest.
  const Case cases[] = {{1.0, 0.5, 0.05, 0.45}, {2.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 1.0}};
  engine::Random random(11);
  // At a chance of 0.5 the share's standard deviation is about 0.0025 over 40000 draws, so the
  // tolerance of 0.01 is four times that.
  constexpr int N = 40000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    std::map<std::string, int> seen;
    for (int i = 0; i < N; ++i) ++seen[DropSystem::roll(coin_then_chest, c.factor, random)];
    EXPECT_NEAR(seen["coin"] / double(N), c.coin, 0.01);
    EXPECT_NEAR(seen["chest"] / double(N), c.chest, 0.01);
    EXPECT_NEAR(seen[""] / double(N), c.none, 0.01);
  }
  EXPECT_EQ(DropSystem::roll(engine::Value(), 1.0, random), "");
  EXPECT_EQ(DropSystem::roll(engine::Value::parse(R"([{"id": "chest", "proc_chance": 1}])"), 1.0, random),
            "chest");
}

TEST(DropSystemDescribe, KindsGiveTheirPictureAndUnknownIdsNothing) {
  DropSystem drops;
  // The list holds a pointer to this record, so the record must live as long as the list is used.
  const engine::Value droppable = {{"id", "consumable_potion_of_focus"}, {"icon", "focus.png"}};
  drops.consumables = {&droppable};
  engine::Random random(1);
  EXPECT_EQ(drops.describe("coin", random)->texture, DropSystem::COIN_TEXTURE);
  EXPECT_EQ(drops.describe("chest", random)->texture, DropSystem::CHEST_TEXTURE);
  const std::optional<DropSystem::DropLook> potion = drops.describe("consumable", random);
  ASSERT_TRUE(potion);
  EXPECT_EQ(potion->id, "consumable_potion_of_focus");
  EXPECT_EQ(potion->texture, "focus.png");

  engine::ErrorCapture errors;
  EXPECT_FALSE(drops.describe("gem", random));
  EXPECT_TRUE(errors.contains("Invalid drop id: gem"));
  // A known kind also gives no look once there is nothing to pick from.
  drops.consumables.clear();
  EXPECT_FALSE(drops.describe("consumable", random));
}

}  // namespace
}  // namespace game
