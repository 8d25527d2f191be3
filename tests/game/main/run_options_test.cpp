#include <gtest/gtest.h>

#include "src/main/command_line.h"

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
  EXPECT_EQ(resumed.options->difficulty, std::nullopt);
  EXPECT_EQ(resumed.options->slot, 0);
  EXPECT_EQ(resumed.options->bot, BotMode::IDLE);

  auto tool = parse_command_line({"--tool", "waves", "--from", "10", "--count", "3"});
  ASSERT_TRUE(tool.options);
  EXPECT_EQ(tool.options->tool, "waves");
  EXPECT_EQ(tool.options->tool_from, 10);
  EXPECT_EQ(tool.options->tool_count, 3);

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

}  // namespace
}  // namespace game
