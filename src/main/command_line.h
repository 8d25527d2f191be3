#pragma once
// The program's options. Unknown options or bad values make `parse` fail with a
// message; the program then prints the usage and exits with status 2.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct CommandLine {
  bool help = false;
  bool headless = false;
  int64_t frames = -1;  // -1: run until the window closes
  std::optional<uint64_t> seed;
  std::string user_dir;
  // Where to save a PNG of the last frame drawn; empty for none.
  std::string screenshot;
  // A registered scene to start in instead of the first screen.
  std::string scene;
};

struct CommandLineResult {
  std::optional<CommandLine> options;
  std::string error;
};

CommandLineResult parse_command_line(const std::vector<std::string>& args);
const char* usage_text();

}  // namespace game
