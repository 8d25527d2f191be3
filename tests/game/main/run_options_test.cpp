/*
 * Checks the options that choose a run, the rule by which they skip the menu, and the output of
 * the waves tool. The first two tests go through parse_command_line; the last calls the tool's
 * text function directly and reads its result back as JSON.
 */
#include <gtest/gtest.h>

#include "engine/core/value_json.h"
#include "engine/io/json.h"
#include "src/main/command_line.h"
#include "src/main/waves_tool.h"

namespace game {
namespace {

TEST(RunOptions, ChooseTheRunAndTheBot) {
  auto ok = parse_command_line({"--difficulty", "hard", "--slot", "3", "--bot", "kite"});
  ASSERT_TRUE(ok.options);
  EXPECT_EQ(ok.options->difficulty, DIFFICULTIES::HARD);
  EXPECT_EQ(ok.options->slot, 3);
  EXPECT_EQ(ok.options->bot, BotMode::KITE);
  EXPECT_FALSE(ok.options->continue_run);

  auto resumed = parse_command_line({"--continue", "--bot", "idle"});
  ASSERT_TRUE(resumed.options);
  EXPECT_TRUE(resumed.options->continue_run);
  // Difficulty and slot stay unset rather than taking a default, so the caller can tell "not
  // given" from a chosen value.
  EXPECT_EQ(resumed.options->difficulty, std::nullopt);
  EXPECT_EQ(resumed.options->slot, std::nullopt);
  EXPECT_EQ(resumed.options->bot, BotMode::IDLE);

  auto tool = parse_command_line({"--tool", "waves", "--from", "10", "--count", "3"});
  ASSERT_TRUE(tool.options);
  EXPECT_EQ(tool.options->tool, "waves");
  EXPECT_EQ(tool.options->tool_from, 10);
  EXPECT_EQ(tool.options->tool_count, 3);

  // Slots run from 0 to 3, so 4 and -1 fall just outside. "--continue" refuses a difficulty
  // because a continued run takes its own from the slot.
  for (auto bad : std::vector<std::vector<std::string>>{{"--difficulty", "insane"},
                                                        {"--difficulty"},
                                                        {"--slot", "4"},
                                                        {"--slot", "-1"},
                                                        {"--bot", "smart"},
                                                        {"--tool", "maps"},
                                                        {"--from", "x"},
                                                        {"--continue", "--difficulty", "easy"}}) {
    EXPECT_FALSE(parse_command_line(bad).options) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
  }
}

// Slot 0 is the telling case: it must count as a choice although its value is zero, so the rule
// has to ask whether the option was given. Headless, frames and seed say how to run, not which
// run, and leave the menu in place.
TEST(RunOptions, AnyRunOptionSkipsTheMenu) {
  const struct {
    std::vector<std::string> args;
    bool run;
  } cases[] = {
      {{}, false},
      {{"--headless", "--frames", "60", "--seed", "4"}, false},
      {{"--slot", "0"}, true},
      {{"--slot", "2"}, true},
      {{"--difficulty", "normal"}, true},
      {{"--continue"}, true},
      {{"--bot", "idle"}, true},
  };
  for (const auto& c : cases) {
    auto parsed = parse_command_line(c.args);
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->asks_for_run(), c.run) << (c.args.empty() ? "no options" : c.args[0]);
  }
}

TEST(RunOptions, TheWavesToolPrintsThePlansByWaveNumber) {
  // The argument is an index from zero and the keys are wave numbers from one: index 9 with a
  // count of 2 gives "10" and "11".
  const std::optional<engine::Value> plans = engine::parse_json(waves_tool_text(9, 2));
  ASSERT_TRUE(plans);
  ASSERT_EQ(plans->size(), 2u);
  EXPECT_EQ((*plans)["10"]["events"].size(), 27u);
  EXPECT_EQ((*plans)["11"]["events"].size(), 30u);
}

}  // namespace
}  // namespace game
