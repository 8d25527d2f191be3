/*
 * Checks WavesData from two sides: the plans generate() builds for a wave index, and what load()
 * and persist() do with JSON files. The generation tests tally a plan through count() against a
 * table or walk its events directly. The file tests, except the last, use a fresh temporary folder
 * per case and check the surviving plans, the captured errors or the written text. The last one
 * loads the plans from the default path, so editing that data can make it fail.
 */
#include "src/systems/mob/waves_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "tests/engine/io/temp_dir.h"

namespace game {
namespace {

bool is_basic(const std::string& id) {
  return std::find(WavesData::enemies_types.begin(), WavesData::enemies_types.end(), id) !=
         WavesData::enemies_types.end();
}

bool is_mini_boss(const std::string& id) {
  return std::find(WavesData::mini_bosses_types.begin(), WavesData::mini_bosses_types.end(), id) !=
         WavesData::mini_bosses_types.end();
}

struct PlanCounts {
  int basic_events = 0;
  int basic_size = 0;     // the same for every basic event
  int single_events = 0;  // books and mini-bosses
  int first_jelly = 0;
  int enemies = 0;
  int events = 0;
};

// Tallies one plan. It indexes the first event unchecked, so the plan must not be empty. An id in
// neither list, such as the centipede, still counts towards enemies and events, which is how the
// totals catch it.
PlanCounts count(const engine::Value& plan) {
  PlanCounts c;
  const engine::Value& events = plan["events"];
  c.events = int(events.size());
  c.first_jelly = events[0]["data"]["size"].get<int>();
  // Starts after the opening jellies and the thief: the jellies have a size of their own (20
  // against 11 at index 0) and would break the equal-size check below.
  for (size_t i = 2; i < events.size(); ++i) {
    const std::string id = events[i]["data"]["id"];
    const int size = events[i]["data"]["size"];
    if (is_basic(id)) {
      // Zero means no basic event has been seen yet, so the first one sets the size that the
      // others must match.
      EXPECT_TRUE(c.basic_size == 0 || c.basic_size == size) << id;
      c.basic_size = size;
      ++c.basic_events;
    } else if (is_mini_boss(id)) {
      EXPECT_EQ(size, 1) << id;
      ++c.single_events;
    }
  }
  for (const engine::Value& event : events) c.enemies += event["data"]["size"].get<int>();
  return c;
}

TEST(WavesDataGenerate, PlanSizesFollowTheWaveIndex) {
  struct Case {
    int index, basic_events, basic_size, books, minis, first_jelly, enemies, events;
  };
  // The totals follow from the other columns plus one thief and one centipede. Index 0: 6 * 11 +
  // 20 jellies + 1 book + 1 mini-boss + 2 = 90 enemies, in 6 + 1 + 1 + 3 = 11 events. Change a row
  // as a whole.
  const Case cases[] = {
      {0, 6, 11, 1, 1, 20, 90, 11},           {1, 6, 11, 1, 1, 20, 90, 11},
      {2, 7, 12, 1, 2, 21, 110, 13},          {5, 10, 14, 1, 5, 22, 170, 19},
      {9, 14, 15, 1, 9, 28, 250, 27},         {10, 15, 15, 2, 10, 31, 270, 30},
      {20, 25, 16, 12, 20, 36, 470, 60},      {50, 55, 17, 42, 50, 41, 1070, 150},
      {100, 105, 17, 92, 100, 91, 2070, 300},
  };
  engine::rng().set_seed(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const PlanCounts got = count(WavesData::generate_wave(c.index));
    EXPECT_EQ(got.basic_events, c.basic_events);
    EXPECT_EQ(got.basic_size, c.basic_size);
    EXPECT_EQ(got.single_events, c.books + c.minis);
    EXPECT_EQ(got.first_jelly, c.first_jelly);
    EXPECT_EQ(got.enemies, c.enemies);
    EXPECT_EQ(got.events, c.events);
  }
}

TEST(WavesDataGenerate, EveryPlanOpensWithJelliesAndAThiefAndHidesOneCentipede) {
  engine::rng().set_seed(3);
  for (const engine::Value& plan : WavesData::generate(0, 30)) {
    const engine::Value& events = plan["events"];
    EXPECT_EQ(events[0]["data"]["id"], "jelly");
    EXPECT_EQ(events[1]["data"]["id"], "thief");
    EXPECT_EQ(events[1]["data"]["size"], 1);
    int centipedes = 0;
    int books = 0;
    for (const engine::Value& event : events) {
      EXPECT_EQ(event["type"], 0);
      EXPECT_FALSE(event["data"].contains("level"));
      const std::string id = event["data"]["id"];
      // The comparison adds 0 or 1, so each counter ends as the number of events with that id.
      centipedes += id == "centipede_boss";
      books += id == "book";
      EXPECT_TRUE(is_basic(id) || is_mini_boss(id) || id == "centipede_boss" || id == "thief") << id;
    }
    EXPECT_EQ(centipedes, 1);
    EXPECT_GE(books, 1);
    EXPECT_EQ(plan["min_spawn_size"], 5);
    EXPECT_EQ(plan["max_spawn_size"], 10);
    EXPECT_EQ(plan["max_enemies_alive"], 10);
  }
}

// The arguments are a first index and a count: (9, 2) gives indices 9 and 10, whose 27 and 30
// events match the size table above. The defaults give 50 plans, and a count of 0 gives an empty
// list.
TEST(WavesDataGenerate, ListCoversTheIndicesAskedFor) {
  const WavePlans plans = WavesData::generate(9, 2);
  ASSERT_EQ(plans.size(), 2u);
  EXPECT_EQ(plans[0]["events"].size(), 27u);
  EXPECT_EQ(plans[1]["events"].size(), 30u);
  EXPECT_EQ(WavesData::generate().size(), 50u);
  EXPECT_TRUE(WavesData::generate(4, 0).empty());
}

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_text(const std::filesystem::path& path, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // loads it.
  std::ofstream(path) << text;
}

TEST(WavesDataFile, PlansComeInFileOrderWhateverTheKeys) {
  engine::test::TempDir dir;
  // Key "2" stands first on purpose: a JSON object that sorted its keys would return the limits as
  // 1, 2 instead of 2, 1.
  write_text(dir / "waves.json",
             R"({"2": {"events": [], "max_enemies_alive": 2}, "1": {"events": [], "max_enemies_alive": 1}})");
  const WavePlans plans = WavesData::load(dir / "waves.json");
  ASSERT_EQ(plans.size(), 2u);
  EXPECT_EQ(plans[0]["max_enemies_alive"], 2);
  EXPECT_EQ(plans[1]["max_enemies_alive"], 1);
}

TEST(WavesDataFile, UnusableFilesLoadAsNoPlans) {
  struct Case {
    const char* name;
    const char* text;  // null: no file
    size_t plans;
    bool logged;
  };
  // A missing file is silent, while a file that exists but cannot be used must be logged. In the
  // last row plan "1" is a number and the events of "3" are an object, not a list, so just "2" is
  // kept.
  const Case cases[] = {
      {"missing", nullptr, 0, false},
      {"empty", "", 0, true},
      {"truncated", "{\"1\": {\"events\": [", 0, true},
      {"garbage", "\x01\xfe\xff}{", 0, true},
      {"a list", "[{\"events\": []}]", 0, true},
      {"one plan broken",
       R"({"1": 5, "2": {"events": [{"data": {"id": "bat", "size": 1}}]}, "3": {"events": {}}})", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TempDir dir;
    if (c.text) write_text(dir / "waves.json", c.text);
    engine::ErrorCapture errors;
    EXPECT_EQ(WavesData::load(dir / "waves.json").size(), c.plans);
    // Looks for the path itself, so an error that does not name the file fails the case.
    EXPECT_EQ(errors.contains((dir / "waves.json").string()), c.logged);
  }
}

TEST(WavesDataFile, BrokenEventsAndWildNumbersAreLeftOutAndLoggedWithTheFile) {
  struct Case {
    const char* name;
    const char* plan;
    size_t events;  // kept of the plan's events
    const char* logged;
  };
  const Case cases[] = {
      {"no events", R"({"events": []})", 0, "Wave plan without events: 1"},
      {"missing data", R"({"events": [{"type": 0}, {"data": {"id": "bat", "size": 2}}]})", 1,
       "no data object"},
      {"negative size", R"({"events": [{"data": {"id": "bat", "size": -3}}]})", 0, "no size of 0 or more"},
      {"size as text", R"({"events": [{"data": {"id": "bat", "size": "3"}}]})", 0, "no size of 0 or more"},
      {"no id", R"({"events": [{"data": {"size": 3}}]})", 0, "no enemy id"},
      {"huge level", R"({"events": [{"data": {"id": "bat", "size": 3, "level": 1e308}}]})", 0, "data.level"},
      {"huge plan value", R"({"events": [{"data": {"id": "bat", "size": 3}}], "max_spawn_size": 1e300})", 1,
       "1.max_spawn_size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TempDir dir;
    // Wraps the plan under key "1", which is why the expected messages contain "1" or
    // "1.max_spawn_size".
    write_text(dir / "waves.json", std::string(R"({"1": )") + c.plan + "}");
    engine::ErrorCapture errors;
    const WavePlans plans = WavesData::load(dir / "waves.json");
    // Losing every event does not drop the plan itself: it stays in the list, so later waves keep
    // their positions.
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0]["events"].size(), c.events);
    // Matters for the last row, where 1e300 must vanish from the plan while its one event stays.
    EXPECT_FALSE(plans[0].contains("max_spawn_size"));
    EXPECT_TRUE(errors.contains(c.logged));
    EXPECT_TRUE(errors.contains((dir / "waves.json").string()));
  }
}

TEST(WavesDataFile, PersistWritesNumberedKeysWithTabsAndLoadsBack) {
  engine::test::TempDir dir;
  const WavePlans plans = WavesData::generate(0, 3);
  ASSERT_TRUE(WavesData::persist(plans, dir / "waves.json"));
  const std::string text = read_text(dir / "waves.json");
  // The leading newline and single tab tie the match to a top-level key. Numbering starts at 1
  // although the plans were generated from index 0.
  const size_t one = text.find("\n\t\"1\": {");
  const size_t two = text.find("\n\t\"2\": {");
  const size_t three = text.find("\n\t\"3\": {");
  // npos is the largest size_t, so a missing "1" or "2" fails the chain too.
  EXPECT_TRUE(one != std::string::npos && one < two && two < three && three != std::string::npos) << text;
  EXPECT_NE(text.find("\n\t\t\"events\": ["), std::string::npos);
  EXPECT_EQ(WavesData::load(dir / "waves.json"), plans);
}

TEST(WavesDataFile, PersistIntoAMissingFolderFailsAndWritesNothing) {
  engine::test::TempDir dir;
  engine::ErrorCapture errors;
  EXPECT_FALSE(WavesData::persist(WavesData::generate(0, 1), dir / "missing" / "waves.json"));
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(WavesDataFile, ShippedPlansIntroduceTheKindsOneByOne) {
  engine::ErrorCapture errors;
  const WavePlans plans = WavesData::load();
  // Stops the test here on a short list, since the loop below indexes the first five plans
  // unchecked.
  ASSERT_GE(plans.size(), 8u);
  EXPECT_TRUE(errors.errors().empty());
  // Each of the first five waves brings one basic kind that no earlier wave had.
  std::vector<std::string> seen;
  for (size_t wave = 0; wave < 5; ++wave) {
    int new_kinds = 0;
    for (const engine::Value& event : plans[wave]["events"]) {
      const std::string id = event["data"]["id"];
      // The list lives across waves, so a kind counts once, in the wave that first has it. Other
      // ids are remembered too but add 0 to the tally.
      if (std::find(seen.begin(), seen.end(), id) == seen.end()) {
        seen.push_back(id);
        new_kinds += is_basic(id);
      }
    }
    EXPECT_EQ(new_kinds, 1) << "wave " << wave + 1;
  }
}

}  // namespace
}  // namespace game
