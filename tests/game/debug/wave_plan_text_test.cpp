/*
 * Checks the text side of the wave editor without any popup: plan data is turned into header and
 * event lines, typed lines are applied back to an event, and a plan is searched for unknown ids.
 * The two helpers build the spawn events and waves that the tests pass in.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/popup/editor/wave_plan_text.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

engine::Value spawn(engine::Value data) {
  return {{"type", 0}, {"data", std::move(data)}};
}

// The limits are stored as floating-point numbers, yet the header must print them without
// decimals.
engine::Value wave_plan(std::vector<engine::Value> events) {
  engine::Value p = {{"events", engine::Value::array()},
                     {"min_spawn_size", 5.0},
                     {"max_spawn_size", 10.0},
                     {"max_enemies_alive", 10.0}};
  for (auto& e : events) p["events"].push_back(std::move(e));
  return p;
}

TEST(WavePlanTextTest, HeaderSumsSpawnEventsPerIdInOrderOfFirstAppearance) {
  engine::Value wave =
      wave_plan({spawn({{"id", "jelly"}, {"size", 20.0}}), spawn({{"id", "bat"}, {"size", 5.0}}),
                 spawn({{"id", "jelly"}, {"size", 3.0}})});
  // Other event types count for nothing.
  wave["events"].push_back({{"type", 1}, {"data", {{"id", "eye"}, {"size", 9}}}});
  // The two jelly events add up to 20 + 3 = 23, and the bats make it 28. The 9 of the event with
  // type 1 appears in neither figure.
  EXPECT_EQ(wave_header_text(wave, 0), "#1  spawns: 28 (5 - 10 max alive 10)\njelly x23, bat x5");
}

TEST(WavePlanTextTest, EventTextForms) {
  EXPECT_EQ(event_text({{"id", "skeleton"}, {"size", 12.0}}), "skeleton 12");
  EXPECT_EQ(
      event_text(
          {{"id", "mob"}, {"size", 2}, {"spawn_id", "bat"}, {"spawn_size", 8}, {"spawn_type", "circle"}}),
      "mob bat 8 circle");
  // Without a "spawn_size" the number is left out; the group's "size" of 1 does not take its
  // place.
  EXPECT_EQ(event_text({{"id", "mob"}, {"size", 1}, {"spawn_id", "eye"}, {"spawn_type", "row_top"}}),
            "mob eye row_top");
}

TEST(WavePlanTextTest, TypingTakesTheIdAndSizeButLeavesGroupsToJson) {
  struct Case {
    engine::Value before;
    const char* typed;
    engine::Value after;
    EventTextResult result;
  };
  const engine::Value group = {{"id", "mob"}, {"size", 2}, {"spawn_id", "bat"}, {"spawn_type", "circle"}};
  // A missing number gives size 0 rather than keeping the old one, and an empty line also clears
  // the id. Typing "mob" turns a plain event into a group but keeps its size of 4 and ignores the
  // rest of the line. An event that is already a group is left untouched.
  const Case cases[] = {
      {{{"id", "jelly"}, {"size", 1}},
       "skeleton 12",
       {{"id", "skeleton"}, {"size", 12}},
       EventTextResult::CHANGED},
      {{{"id", "jelly"}, {"size", 1}},
       "skeleton",
       {{"id", "skeleton"}, {"size", 0}},
       EventTextResult::CHANGED},
      {{{"id", "jelly"}, {"size", 1}}, "", {{"id", ""}, {"size", 0}}, EventTextResult::CHANGED},
      {{{"id", "jelly"}, {"size", 4}}, "mob bat", {{"id", "mob"}, {"size", 4}}, EventTextResult::MOB_KEPT},
      {group, "mob eye 3 circle", group, EventTextResult::MOB_REFUSED},
  };
  for (const Case& c : cases) {
    engine::Value entry = c.before;
    EXPECT_EQ(apply_event_text(entry, c.typed), c.result) << c.typed;
    EXPECT_EQ(entry["id"], c.after["id"]) << c.typed;
    EXPECT_EQ(entry["size"], c.after["size"]) << c.typed;
    // Comparing the number of keys catches a field added or dropped by the edit, which the id and
    // size checks would miss.
    EXPECT_EQ(entry.size(), c.after.size()) << c.typed;
  }
}

TEST(WavePlanTextTest, SaveCheckNamesEveryUnknownSpawnId) {
  const WavePlans plans = {
      wave_plan({spawn({{"id", "mob_bat"}, {"size", 1}}), spawn({{"id", "bat2"}, {"size", 1}})}),
      wave_plan({spawn({{"id", "jelly"}, {"size", 1}}), spawn({{"id", "dragon"}, {"size", 1}})}),
  };
  // Waves and events are numbered from 1, and the search goes on past the first bad id into the
  // next wave. "mob_bat" passes as an id.
  EXPECT_EQ(invalid_spawn_ids(plans),
            (std::vector<std::string>{"Invalid id \"bat2\" at wave #1 event #2 ",
                                      "Invalid id \"dragon\" at wave #2 event #2 "}));
  EXPECT_TRUE(invalid_spawn_ids({wave_plan({spawn({{"id", "centipede_boss"}, {"size", 1}})})}).empty());
}

}  // namespace
}  // namespace game::test

#endif
