/*
 * Checks how a consumable stacks and how its texts are written. The stacking tests work on the
 * record alone: apply_stack adds the values of another record under a given list of keys and moves
 * the stack count. The text tests fill templates from a translation table through a DataFormatter,
 * which may also be given a player source for the held count and the healing factor. Formatting
 * reads the record and leaves its values as they were.
 */
#include "src/classes/consumable_data.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/i18n/translation.h"
#include "src/classes/data_formatter.h"
#include "src/consumables/potion_of_healing_data.h"

namespace game {
namespace {

using engine::Value;

// The keys a stack may add to; a field outside this list, such as the cost below, keeps its value.
constexpr std::array<std::string_view, 3> kKeys = {"max_health", "armor", "magic_damage"};

TEST(ConsumableStacking, CanStackFollowsStackAndStackMax) {
  struct Case {
    const char* record;
    int stacks_added;
    bool can_stack;
  };
  // The record itself is the first stack, so with a limit of 3 one addition leaves room (2 of 3)
  // and two fill it.
  const Case cases[] = {
      {R"({"stack": true})", 10, true},  // no limit
      {R"({"stack": false})", 0, false},
      {R"({"stack": true, "stack_max": 3})", 1, true},
      {R"({"stack": true, "stack_max": 3})", 2, false},  // the third stack is the last
      {R"({"stack": true, "stack_max": 3})", 5, false},  // and stays there
  };
  for (const Case& c : cases) {
    ConsumableData data(Value::parse(c.record));
    // An empty record adds no values, so only the count moves.
    for (int i = 0; i < c.stacks_added; ++i) data.apply_stack(Value::object(), kKeys);
    EXPECT_EQ(data.can_stack(), c.can_stack) << c.record << " + " << c.stacks_added;
    // The count must not pass the limit even when more stacks are applied; 100 is just a loose
    // bound for records without one.
    EXPECT_LE(data.current_stack_length(), data.has("stack_max") ? int(data.number("stack_max")) : 100);
  }
}

TEST(ConsumableStacking, StackAddsValuesKeepingTextsAsText) {
  ConsumableData data(Value::parse(
      R"({"id": "consumable_x", "stack": true, "stack_max": 3, "max_health": "10%", "armor": 5,
          "magic_damage": "2.5", "cost": 4})"));
  const Value more = Value::parse(R"({"max_health": "10%", "armor": "5", "magic_damage": 10, "cost": 100})");
  // The form of the value already held decides the result: the number 5 plus the text "5" gives
  // the number 10, while the text "2.5" plus the number 10 gives the text "12.5".
  data.apply_stack(more, kKeys);
  EXPECT_EQ(data.get("max_health"), "20%");
  EXPECT_EQ(data.get("armor"), 10.0);
  EXPECT_EQ(data.get("magic_damage"), "12.5");
  EXPECT_EQ(data.get("cost"), 4);  // not a stat
  data.apply_stack(more, kKeys);
  data.apply_stack(more, kKeys);  // at the limit: nothing changes
  EXPECT_EQ(data.get("max_health"), "30%");
  EXPECT_EQ(data.current_stack_length(), 3);

  // A copy keeps the stacked values but starts again as a single stack. The shared pointer has to
  // stay alive while the cast pointer is used.
  std::shared_ptr<DataRecord> copy = data.duplicate();
  auto* consumable = dynamic_cast<ConsumableData*>(copy.get());
  ASSERT_NE(consumable, nullptr);
  EXPECT_EQ(consumable->current_stack_length(), 1);
  EXPECT_EQ(consumable->get("max_health"), "30%");
}

// The translation table is global: the test keys are its own, the game's keys get
// their shipped English texts.
class ConsumableTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::translations().set_locale("en");
    add("T_DESC", "{armor} armor for {modifier_duration}");
    add("T_USED", "{armor} for {modifier_duration}");
    add("T_HEAL", "Heals {current_health}");
    add("MAX_STACK", "Max stacks");
    add("SHORT_SECONDS", "s");
  }
  void add(const char* key, const char* text) { engine::translations().add_message("en", key, text); }
  // Each test gets a new fixture, so a player source set in one does not reach the next.
  DataFormatter formatter;
};

TEST_F(ConsumableTexts, DescriptionShowsDurationUnsignedAndTheStackLine) {
  ConsumableData data(
      Value::parse(R"({"id": "consumable_stone", "description": "T_DESC", "toast_used": "T_USED",
                                       "stack": true, "stack_max": 3, "modifier_duration": 10, "armor": 5})"));
  // The description leaves the sign off the duration while armor keeps its plus; the toast below
  // signs both. With no player source the stack line gives the limit alone.
  EXPECT_EQ(
      data.format_description(formatter),
      "[color=green]+5[/color] armor for [color=green]10s[/color]\n\nMax stacks: [color=green]3[/color]");
  // The second function answers how many of an id the player holds, and nullopt for an id not
  // held; a count of 2 turns the line into 2/3.
  formatter.set_player_source({{}, [](std::string_view id) -> std::optional<int> {
                                 return id == "consumable_stone" ? std::optional<int>(2) : std::nullopt;
                               }});
  EXPECT_TRUE(data.format_description(formatter).ends_with("Max stacks: [color=green]2/3[/color]"));
  EXPECT_EQ(data.format_toast_used(formatter), "[color=green]+5[/color] for [color=green]+10s[/color]");
}

TEST_F(ConsumableTexts, HealingPotionShowsTheEffectiveHealing) {
  PotionOfHealingData potion(
      Value::parse(R"({"id": "consumable_potion", "description": "T_HEAL", "toast_used": "T_HEAL",
                       "current_health": 20, "stack_max": 2})"));
  EXPECT_EQ(potion.format_description(formatter),
            "Heals [color=green]+20[/color]");  // no player, no stack line
  // The first function supplies the player's values: 20 healing with an effectiveness of 0.5 shows
  // as 20 * 1.5 = 30.
  formatter.set_player_source({[] { return Value{{"healing_effectiveness", 0.5}}; }, {}});
  EXPECT_EQ(potion.format_description(formatter), "Heals [color=green]+30[/color]");
  EXPECT_EQ(potion.format_toast_used(formatter), "Heals [color=green]+30[/color]");
  EXPECT_EQ(potion.get("current_health"), 20);  // the record keeps its own amount
}

}  // namespace
}  // namespace game
