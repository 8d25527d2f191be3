/*
 * Checks what parse_command_line accepts and refuses. A good list yields filled-in options; a list
 * with any bad part yields none at all, never a half-read result. Both tests finish with a table
 * of refused lists run through one check.
 */
#include "src/main/command_line.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CommandLine, OptionsAndErrors) {
  auto ok = parse_command_line({"--headless", "--frames", "600", "--seed", "7", "--user-dir", "/tmp/x"});
  ASSERT_TRUE(ok.options);
  EXPECT_TRUE(ok.options->headless);
  EXPECT_EQ(ok.options->frames, 600);
  EXPECT_EQ(ok.options->seed, 7u);
  EXPECT_EQ(ok.options->user_dir, "/tmp/x");
  // An option that was not given keeps its default, here zero, although zero itself is refused as
  // a given value below.
  EXPECT_EQ(ok.options->slow_frame_ms, 0.0);
  EXPECT_EQ(parse_command_line({"--slow-frames", "4.5"}).options->slow_frame_ms, 4.5);
  // Numbers must be read to their end, so "1x" and "4ms" fail, and they must lie in range:
  // 2000000000 fits a 32-bit int, so a limit refuses it, not the conversion. An option name is not
  // taken as the value of the one before it, as "--user-dir" followed by "--frames" shows.
  for (auto bad : std::vector<std::vector<std::string>>{{"--bogus"},
                                                        {"--frames"},
                                                        {"--frames", "ten"},
                                                        {"--frames", "-3"},
                                                        {"--seed", "1x"},
                                                        {"--user-dir"},
                                                        {"--user-dir", "--frames", "60"},
                                                        {"--slow-frames"},
                                                        {"--slow-frames", "0"},
                                                        {"--slow-frames", "4ms"},
                                                        {"--tool", "waves", "--count", "100000000"},
                                                        {"--tool", "waves", "--from", "2000000000"}}) {
    EXPECT_FALSE(parse_command_line(bad).options) << bad[0];
  }
}

TEST(CommandLine, ReplaysAreRecordedForRunsAndPlayedAlone) {
  // Recording needs a run to record, which "--bot" asks for here; "--record" with a file alone is
  // refused below.
  auto record = parse_command_line({"--bot", "kite", "--record", "run.wbreplay"});
  ASSERT_TRUE(record.options);
  EXPECT_EQ(record.options->record, "run.wbreplay");
  auto replay = parse_command_line({"--headless", "--replay", "run.wbreplay", "--frames", "60"});
  ASSERT_TRUE(replay.options);
  EXPECT_EQ(replay.options->replay, "run.wbreplay");
  // A replay does not mix with a bot, a seed or a difficulty of its own, while "--headless" and
  // "--frames" go with it, as above.
  for (auto bad : std::vector<std::vector<std::string>>{{"--record"},
                                                        {"--record", "run.wbreplay"},
                                                        {"--replay"},
                                                        {"--replay", "a", "--bot", "kite"},
                                                        {"--replay", "a", "--seed", "3"},
                                                        {"--replay", "a", "--difficulty", "hard"}}) {
    EXPECT_FALSE(parse_command_line(bad).options) << bad.size();
  }
}

}  // namespace
}  // namespace game
