/*
 * Checks how a stats node turns raw values and modifiers into current values, and how hits,
 * healing and timed effects use them. Each recomputation starts again from the raw values and
 * takes the held modifiers in the order they were added. apply_modifiers asks for it in a later
 * frame, while _apply_modifiers does it on the spot for tests where the timing does not matter.
 * Modifiers are held by id: get_modifier shows the hold, and get_modifier_node the node that
 * counts down its time.
 */
#include "src/components/stats/stats.h"

#include <gtest/gtest.h>

#include "src/classes/consumable_data.h"
#include "src/classes/item_data.h"
#include "src/components/timed_modifier/timed_modifier.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

class StatsTest : public GameFixture {
 protected:
  // A stats node in the tree with these fields preset (names as in content records).
  Stats& make_stats(const engine::Value& presets = engine::Value::object()) {
    auto stats = std::make_unique<Stats>();
    // The presets go in before the node enters the tree, so it starts from them: with max_health
    // at 100 the current health begins at 100 as well.
    for (const auto& [name, value] : presets.items()) EXPECT_TRUE(stats->set(name, value)) << name;
    auto* body = tree.get_root()->add_child(std::make_unique<engine::Node>("body"));
    return *body->add_child(std::move(stats));
  }
  // Seconds of frames.
  void run(double seconds) { step(int(seconds * 60 + 0.5)); }
};

using S = StatKey;

TEST_F(StatsTest, RecomputationDerivesInOrder) {
  struct Case {
    const char* what;
    engine::Value presets;
    std::vector<engine::Value> modifiers;
    S key;
    double expected;
  };
  // Flee, armour and intelligence share one curve, x / (100 + x): 25 gives 25 / 125 = 0.2, and 10
  // gives 10 / 110 = 1 / 11. At x = -100 the divisor is 0, and the result has to be 0. Strength
  // adds a flat amount and vitality a percent after it: (100 + 10 * 2) * 1.5 = 180. Attack speed
  // starts from 100, so 2 * 5 + 3 * 10 more makes 140.
  const Case cases[] = {
      {"flee gives evasion", {{"flee", 25}}, {}, S::evasion, 0.2},
      {"armour gives reduction", {{"armor", 100}}, {}, S::armor_reduction, 0.5},
      {"intelligence gives magic resistance",
       {{"intelligence", 10}, {"magic_resistance_per_int", 1}},
       {},
       S::magic_resistance,
       1.0 / 11.0},
      {"strength then vitality percent",
       {{"max_health", 100},
        {"strength", 10},
        {"max_health_per_str", 2},
        {"vitality", 5},
        {"max_health_per_vit", 10}},
       {},
       S::max_health,
       180},
      {"flat before percent",
       {{"max_health", 100}, {"strength", 10}, {"max_health_per_str", 1}},
       {{{"id", "a"}, {"max_health", 10}}, {{"id", "b"}, {"max_health", "10%"}}},
       S::max_health,
       132},
      {"percent before flat",
       {{"max_health", 100}, {"strength", 10}, {"max_health_per_str", 1}},
       {{{"id", "b"}, {"max_health", "10%"}}, {{"id", "a"}, {"max_health", 10}}},
       S::max_health,
       131},
      {"percents compound",
       {{"move_speed", 100}},
       {{{"id", "a"}, {"move_speed", "10%"}}, {{"id", "b"}, {"move_speed", "10%"}}},
       S::move_speed,
       121},
      {"text numbers add",
       {{"move_speed", 100}},
       {{{"id", "a"}, {"move_speed", "-2.5"}}},
       S::move_speed,
       97.5},
      {"armour modifiers reach the reduction",
       {{"armor", 50}},
       {{{"id", "a"}, {"armor", 50}}},
       S::armor_reduction,
       0.5},
      {"a magic resistance modifier adds to the intelligence share",
       {{"intelligence", 10}, {"magic_resistance_per_int", 1}},
       {{{"id", "a"}, {"magic_resistance", 0.1}}},
       S::magic_resistance,
       1.0 / 11.0 + 0.1},
      {"agility and dexterity speed up",
       {{"agility", 2}, {"dexterity", 3}, {"attack_speed_per_agi", 5}, {"attack_speed_per_dex", 10}},
       {},
       S::attack_speed,
       140},
      {"cooldown reduction is a percent of dexterity",
       {{"dexterity", 10}, {"cooldown_reduction_per_dex", 2}},
       {},
       S::cooldown_reduction,
       0.2},
      {"area is whole", {{"spell_area", 0}}, {{{"id", "a"}, {"spell_area", 7.9}}}, S::spell_area, 7},
      {"flee of -100 gives no evasion", {{"flee", -100}}, {}, S::evasion, 0},
      {"armour of -100 gives no reduction",
       {{"armor", -50}},
       {{{"id", "a"}, {"armor", -50}}},
       S::armor_reduction,
       0},
      {"names that are not raw keys are left alone",
       {{"max_health", 10}},
       {{{"id", "a"}, {"current_health", 50}, {"max_health", 1}}},
       S::max_health,
       11},
  };
  for (const Case& c : cases) {
    Stats& stats = make_stats(c.presets);
    // The order counts. With 100 health and 10 from strength, +10 and then 10% gives (110 + 10) *
    // 1.1 = 132, while 10% and then +10 gives 110 * 1.1 + 10 = 131.
    for (const engine::Value& m : c.modifiers) ASSERT_TRUE(stats.add_modifier(m)) << c.what;
    stats._apply_modifiers();
    EXPECT_NEAR(stats.value(c.key), c.expected, 1e-9) << c.what;
    // The same again from scratch: nothing accumulates.
    stats._apply_modifiers();
    EXPECT_NEAR(stats.value(c.key), c.expected, 1e-9) << c.what;
  }
}

TEST_F(StatsTest, AttackSpeedSetsTheShotSpacingAndZeroKeepsTheLastOne) {
  // The spacing is 100 / attack_speed, here 100 / 200 = 0.5, and is already worked out when the
  // node is in the tree. A speed of 0 has no such quotient, so the earlier spacing stays.
  Stats& stats = make_stats({{"attack_speed", 200}});
  EXPECT_DOUBLE_EQ(stats.attack_speed_time, 0.5);
  stats.set_raw_value("attack_speed", 0);
  stats._apply_modifiers();
  EXPECT_DOUBLE_EQ(stats.attack_speed_time, 0.5);
}

TEST_F(StatsTest, RequestsMergeIntoOneRecomputationInTheNextFrame) {
  Stats& stats = make_stats();
  int applied = 0;
  stats.modifiers_applied.connect([&] { ++applied; });
  // The calls run inside a frame. The requests among them are served together in the frame after,
  // so nothing has been applied when in_frame returns.
  in_frame([&] {
    stats.apply_modifiers();
    stats.set_raw_value("strength", 3);
    stats.apply_modifiers();
  });
  EXPECT_EQ(applied, 0);
  step();
  EXPECT_EQ(applied, 1);
  step(3);
  EXPECT_EQ(applied, 1);
  // A request made in a frame after the update already ran is served in the next frame.
  stats.modifiers_applied.connect([&] {
    // The counting handler was connected first and has already raised `applied` to 2 here. Without
    // the condition each recomputation would ask for another.
    if (applied == 2) stats.apply_modifiers();
  });
  in_frame([&] { stats.apply_modifiers(); });
  step();
  EXPECT_EQ(applied, 2);
  step();
  EXPECT_EQ(applied, 3);
  step(2);
  EXPECT_EQ(applied, 3);
}

TEST_F(StatsTest, HitsAreEvadedAndReducedByType) {
  struct Case {
    const char* what;
    engine::Value presets;
    DAMAGE_TYPE type;
    double damage;
    bool landed;
    double damage_after;
  };
  // 25 armour takes off 25 / 125 = 0.2, which leaves 8 of 10. A dodged hit keeps its damage of 10,
  // unreduced. A reduction of 1.5 gives 10 * (1 - 1.5) = -5, and a hit of 0 or less does not land.
  // The evasion used is 1, so chance plays no part.
  const Case cases[] = {
      {"armour on a physical hit", {{"armor", 25}}, DAMAGE_TYPE::PHYSICAL, 10, true, 8},
      {"armour does not stop magic", {{"armor", 25}}, DAMAGE_TYPE::MAGIC, 10, true, 10},
      {"magic resistance on magic",
       {{"magic_resistance", 0.5}, {"armor", 25}},
       DAMAGE_TYPE::MAGIC,
       10,
       true,
       5},
      {"magic resistance does not stop a physical hit",
       {{"magic_resistance", 0.5}},
       DAMAGE_TYPE::PHYSICAL,
       10,
       true,
       10},
      {"full armour absorbs", {{"armor_reduction", 1}}, DAMAGE_TYPE::PHYSICAL, 10, false, 0},
      {"more than full armour absorbs", {{"armor_reduction", 1.5}}, DAMAGE_TYPE::PHYSICAL, 10, false, -5},
      {"full evasion dodges physical hits", {{"evasion", 1}}, DAMAGE_TYPE::PHYSICAL, 10, false, 10},
      {"evasion does not dodge magic", {{"evasion", 1}}, DAMAGE_TYPE::MAGIC, 10, true, 10},
      {"no damage", {}, DAMAGE_TYPE::MAGIC, 0, false, 0},
  };
  for (const Case& c : cases) {
    engine::Value presets = c.presets;
    presets["max_health"] = 100;
    Stats& stats = make_stats(presets);
    int hits = 0;
    stats.hitted_signal.connect([&](const HitRecord& r) {
      ++hits;
      EXPECT_EQ(r.damage, c.damage_after);
    });
    // hitted writes the reduced damage back into the record, so `hit` can be read afterwards. A
    // hit that does not land changes no health and sends no hitted_signal.
    HitRecord hit{.type = c.type, .damage = c.damage};
    EXPECT_EQ(stats.hitted(hit), c.landed) << c.what;
    EXPECT_DOUBLE_EQ(hit.damage, c.damage_after) << c.what;
    EXPECT_DOUBLE_EQ(stats.current_health, c.landed ? 100 - c.damage_after : 100) << c.what;
    EXPECT_EQ(hits, c.landed ? 1 : 0) << c.what;
  }
}

TEST_F(StatsTest, AKillingHitSignalsInOrderAndAddsNoModifiers) {
  Stats& stats = make_stats({{"max_health", 10}});
  std::vector<std::string> heard;
  stats.hitted_signal.connect([&](const HitRecord&) { heard.push_back("hitted"); });
  stats.health_changed.connect([&] { heard.push_back("health_changed"); });
  stats.deaded.connect([&] { heard.push_back("deaded"); });
  HitRecord hit{.damage = 15, .modifiers = {{{"id", "slow"}, {"move_speed", -10}}}};
  EXPECT_TRUE(stats.hitted(hit));
  EXPECT_EQ(stats.current_health, 0);
  EXPECT_FALSE(stats.get_modifier("slow"));
  HitRecord again{.damage = 1};
  // A hit at 0 health still lands and sends all three signals again, so a listener to `deaded` has
  // to cope with hearing it more than once.
  EXPECT_TRUE(stats.hitted(again));
  EXPECT_EQ(heard, (std::vector<std::string>{"hitted", "health_changed", "deaded", "hitted", "health_changed",
                                             "deaded"}));
}

TEST_F(StatsTest, AHitLeavesTheHealthWithinALoweredMaximum) {
  Stats& stats = make_stats({{"max_health", 100}});
  stats.set_current_health(81);
  stats.set_raw_value("max_health", 50);
  stats._apply_modifiers();
  // 81 - 1 = 80 is still above the new maximum, so the health drops to 50, by 31 instead of 1.
  HitRecord hit{.damage = 1};
  EXPECT_TRUE(stats.hitted(hit));
  EXPECT_EQ(stats.current_health, 50);
}

TEST_F(StatsTest, ASurvivingTargetTakesTheHitsModifiers) {
  Stats& stats = make_stats({{"max_health", 10}, {"move_speed", 50}});
  HitRecord hit{.damage = 1, .modifiers = {{{"id", "slow"}, {"move_speed", "-50%"}}}};
  in_frame([&] { EXPECT_TRUE(stats.hitted(hit)); });
  EXPECT_EQ(stats.value(S::move_speed), 50);
  step();
  EXPECT_EQ(stats.value(S::move_speed), 25);
}

TEST_F(StatsTest, AssignmentRules) {
  Stats& stats = make_stats({{"max_health", 50}, {"move_speed", 10}});
  // The new value shows right after the call, without a recomputation, and a negative speed
  // becomes 0.
  stats.set_raw_value("move_speed", -5);
  EXPECT_EQ(stats.value(S::move_speed), 0);
  stats.set_current_health(80);
  EXPECT_EQ(stats.current_health, 50);
  stats.set_current_health(-1);
  EXPECT_EQ(stats.current_health, 0);
  EXPECT_FALSE(stats.set_raw_value("no_such_stat", 1));
  // Fields outside the raw keys keep a raw value too, untouched by modifiers.
  EXPECT_TRUE(stats.set_raw_value("attack_time", 2));
  // A value written straight to the field lasts only until the next recomputation puts the raw
  // value back.
  stats.attack_time = 9;
  stats._apply_modifiers();
  EXPECT_EQ(stats.attack_time, 2);
  EXPECT_EQ(stats.raw_value()["attack_time"], 2);
}

TEST_F(StatsTest, HealthAboveALoweredCeilingStaysUntilTheNextAssignment) {
  Stats& stats = make_stats({{"max_health", 100}, {"health_regen", 5}});
  stats.set_raw_value("max_health", 60);
  stats._apply_modifiers();
  EXPECT_EQ(stats.current_health, 100);
  // Long enough for two regeneration turns; an assignment in either would have cut the health to
  // 60.
  run(2.1);
  EXPECT_EQ(stats.current_health, 100);  // regeneration does nothing meanwhile
  stats.set_current_health(stats.current_health);
  EXPECT_EQ(stats.current_health, 60);
}

TEST_F(StatsTest, HealthRegeneratesOnceASecondUpToTheCeiling) {
  Stats& stats = make_stats({{"max_health", 100}});
  stats.set_current_health(90);
  stats.set_raw_value("health_regen", 4);
  // 54 frames, short of the first turn. The next 12 pass it and add 4 once, and the two turns
  // after that give 98 and then 102, cut to 100.
  run(0.9);
  EXPECT_EQ(stats.current_health, 90);
  run(0.2);
  EXPECT_EQ(stats.current_health, 94);
  run(2);
  EXPECT_EQ(stats.current_health, 100);
  stats.set_raw_value("health_regen", 0);
  stats.set_current_health(50);
  run(2);
  EXPECT_EQ(stats.current_health, 50);
}

TEST_F(StatsTest, ConsumablesWithoutDurationAddOnceAndHealWithTheBonus) {
  Stats& stats = make_stats({{"max_health", 100}, {"healing_effectiveness", 0.5}, {"strength", 1}});
  stats.set_current_health(50);
  const auto potion =
      std::make_shared<ItemData>(engine::Value{{"id", "p"}, {"current_health", 20}, {"strength", 2}});
  // The bonus applies to the healing: 20 * (1 + 0.5) = 30, so 50 becomes 80. Strength gets the
  // plain 2.
  stats.apply_consumables({potion});
  EXPECT_EQ(stats.current_health, 80);
  EXPECT_EQ(stats.value(S::strength), 3);
  // The same potion twice in the list counts twice: 80 + 2 * 30 is cut to 100.
  stats.apply_consumables({potion, potion});
  EXPECT_EQ(stats.current_health, 100);
  stats._apply_modifiers();
  EXPECT_EQ(stats.value(S::strength), 1);  // raw values were not changed
}

TEST_F(StatsTest, DebuffsAreShortenedByStatusResistance) {
  struct Case {
    double resistance;
    const char* type;
    double runs;  // seconds
  };
  // A debuff of 4 seconds at 0.25 lasts 4 * (1 - 0.25) = 3, and a buff keeps its 4. At 1 and above
  // no time is left, and the modifier must end within a few frames instead of staying for good.
  const Case cases[] = {
      {0.25, "debuff", 3.0}, {0.25, "buff", 4.0}, {1.0, "debuff", 0.05}, {2.0, "debuff", 0.05}};
  for (const Case& c : cases) {
    Stats& stats = make_stats({{"status_resistance", c.resistance}});
    int removed = 0;
    stats.modifier_removed.connect([&](const Stats::Record&) { ++removed; });
    ASSERT_TRUE(
        stats.add_modifier({{"id", "slow"}, {"type", c.type}, {"modifier_duration", 4}, {"move_speed", -1}}));
    step();  // the node enters at the end of this frame
    run(c.runs - 0.05);
    EXPECT_TRUE(stats.get_modifier("slow")) << c.resistance << c.type;
    run(0.1);
    EXPECT_FALSE(stats.get_modifier("slow")) << c.resistance << c.type;
    // The hold has ended already; the signal and the removal of the node are checked one frame
    // later.
    step();
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(stats.get_modifier_node("slow"));
  }
}

TEST_F(StatsTest, AddingAHeldIdAgainFollowsItsStackRule) {
  Stats& stats = make_stats();
  auto remaining = [&](const char* id) { return stats.get_modifier_node(id)->timer; };
  stats.add_modifier({{"id", "renew"}, {"stack", false}, {"modifier_duration", 2.5}});
  stats.add_modifier({{"id", "plain"}, {"modifier_duration", 2.5}});
  step();
  run(1);
  stats.add_modifier({{"id", "renew"}, {"stack", false}, {"modifier_duration", 2.5}});
  stats.add_modifier({{"id", "plain"}, {"modifier_duration", 2.5}});
  EXPECT_NEAR(remaining("renew"), 2.5, 1e-9);
  // Without a `stack` key the running time goes on: 2.5 - 1 = 1.5. The margin allows for a few
  // frames more or less.
  EXPECT_NEAR(remaining("plain"), 1.5, 0.06);
  // A failed proc leaves the held one alone.
  stats.add_modifier({{"id", "plain"}, {"proc_chance", 0.0}, {"modifier_duration", 2.5}, {"stack", false}});
  // With `stack` false this record would have renewed the timer had the proc come through, so a
  // failed draw must stop it before the stack rule.
  EXPECT_NEAR(remaining("plain"), 1.5, 0.06);
  run(1.6);
  EXPECT_TRUE(stats.get_modifier("renew"));
  EXPECT_FALSE(stats.get_modifier("plain"));
}

TEST_F(StatsTest, ConsumablesStackUpToTheirLimitAndRenewTheirTime) {
  Stats& stats = make_stats({{"move_speed", 100}});
  const engine::Value record = {{"id", "consumable_haste"},
                                {"stack", true},
                                {"stack_max", 2},
                                {"modifier_duration", 2},
                                {"move_speed", "10%"}};
  stats.add_modifier(std::make_shared<ConsumableData>(record));
  step();
  run(1);
  // One is held already, so these would make four, but the limit keeps two.
  for (int i = 0; i < 3; ++i) stats.add_modifier(std::make_shared<ConsumableData>(record));
  EXPECT_NEAR(stats.get_modifier_node("consumable_haste")->timer, 2, 1e-9);
  stats._apply_modifiers();
  // Stacks add their percents: 100 * (1 + 2 * 0.1) = 120. Two separate modifiers of 10% would
  // compound to 121.
  EXPECT_NEAR(stats.value(S::move_speed), 120, 1e-9);
}

TEST_F(StatsTest, ProcChanceIsDrawnEachTime) {
  Stats& stats = make_stats();
  int held = 0;
  for (int i = 0; i < 400; ++i) {
    // A new id each time, so no draw meets a held modifier. 400 draws at 0.3 give 120 on average
    // with a standard deviation of about 9, so the limits of 80 and 160 lie more than four
    // deviations away.
    if (stats.add_modifier({{"id", "p" + std::to_string(i)}, {"proc_chance", 0.3}})) ++held;
  }
  EXPECT_GT(held, 80);
  EXPECT_LT(held, 160);
  EXPECT_TRUE(stats.add_modifier({{"id", "always"}, {"proc_chance", 1}}));
}

TEST_F(StatsTest, RemovedAndAddedAgainInOneFrameIsNoRemoval) {
  Stats& stats = make_stats();
  int added = 0, removed = 0;
  stats.modifier_added.connect([&](const Stats::Record&) { ++added; });
  stats.modifier_removed.connect([&](const Stats::Record&) { ++removed; });
  stats.add_modifier({{"id", "boots"}, {"move_speed", 5}});
  step();
  stats._apply_modifiers();
  // Removals are announced at the recomputation, by what is held then, so an id that was dropped
  // and taken again in between sends no modifier_removed.
  stats.remove_modifier("boots");
  stats.add_modifier({{"id", "boots"}, {"move_speed", 5}});
  stats._apply_modifiers();
  EXPECT_EQ(added, 2);  // once for each hold
  EXPECT_EQ(removed, 0);
  stats.remove_modifier("boots");
  stats.remove_modifier("never_held");
  stats._apply_modifiers();
  EXPECT_EQ(removed, 1);
}

TEST_F(StatsTest, ATimedOutNodeCannotEndTheHoldThatReplacedIt) {
  Stats& stats = make_stats();
  stats.add_modifier({{"id", "burn"}, {"modifier_duration", 0.1}});
  step();
  engine::Handle<TimedModifier> first = stats.get_modifier_node("burn");
  // Run until the first node has timed out and dropped the hold, but before the recomputation.
  bool timed_out = false;
  first->timeout.connect([&](const Stats::Record&) { timed_out = true; });
  while (!timed_out) step();
  EXPECT_FALSE(stats.get_modifier("burn"));
  // The old node may still be waiting to be retired while the same id is held anew. It must not
  // drop the new hold when it goes.
  stats.add_modifier({{"id", "burn"}, {"modifier_duration", 5}});
  step(3);
  EXPECT_FALSE(first);  // retired
  ASSERT_TRUE(stats.get_modifier("burn"));
  run(1);
  EXPECT_TRUE(stats.get_modifier("burn"));
}

}  // namespace
}  // namespace game::test
