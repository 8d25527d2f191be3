#pragma once
// The program's options. Unknown options or bad values make `parse` fail with a
// message; the program then prints the usage and exits with status 2.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/classes/global_enums.h"

namespace game {

// Plays a run by itself through the player's own input events.
enum class BotMode { NONE, IDLE, KITE };

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  int64_t frames = -1;  // -1: run until the window closes
  std::optional<uint64_t> seed;
  std::string user_dir;
  // Where to save a PNG of the last frame drawn; empty for none.
  std::string screenshot;
  // A registered scene to start in instead of the first screen.
  std::string scene;

  // The run: a new one at this difficulty in this slot, or the slot continued.
  std::optional<DIFFICULTIES> difficulty;
  std::optional<int> slot;  // 0 when not given
  bool continue_run = false;
  BotMode bot = BotMode::NONE;
  // The run's replay goes to this file instead of the replay folder.
  std::string record;
  // Plays this replay instead of a run.
  std::string replay;
  // Frames slower than this many milliseconds are written to stderr with what took
  // their time; none when 0.
  double slow_frame_ms = 0.0;

  // Whether the options name a run; without one the program opens on the menu.
  bool asks_for_run() const { return difficulty || slot || continue_run || bot != BotMode::NONE; }

  // A tool instead of the game: "waves" prints generated plans for the wave indices
  // tool_from to tool_from + tool_count - 1.
  std::string tool;
  int tool_from = 0;
  int tool_count = 1;
};

struct CommandLineResult {
  std::optional<CommandLine> options;
  std::string error;
};

CommandLineResult parse_command_line(const std::vector<std::string>& args);
const char* usage_text();

}  // namespace game
