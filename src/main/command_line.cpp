/*
 * Turns the argument list into one CommandLine, or into an error text with no options at all. A
 * single pass reads each option with its value and checks that value on the spot; rules that span
 * several options wait until the pass is over, so the order on the command line does not matter to
 * them. The first problem found ends the parse. Nothing is run, opened or printed here: acting on
 * the options is the caller's part.
 */
#include "src/main/command_line.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace game {
namespace {

// A generated wave grows with its index; these keep the tool's output to seconds.
constexpr int MAX_TOOL_WAVE_INDEX = 10000;
constexpr int MAX_TOOL_WAVE_COUNT = 1000;

template <class T>
bool parse_number(const std::string& text, T& out) {
  // The number must fill the whole text: "60x" stops before the end and fails, as do an empty
  // text, a leading space or plus sign, and a value too large for the type.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

// The browser build's standard library has no from_chars for floating point.
bool parse_number(const std::string& text, double& out) {
  // strtod skips leading spaces and reports no error for an empty text, whose end would also
  // match, so both are refused first.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but never resets it; without this line an older error would
  // make a good number fail.
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return errno == 0 && end == text.c_str() + text.size();
}

}  // namespace

const char* usage_text() {
  // The limits and defaults quoted here are plain text. A change to a check in the parser or to a
  // default in CommandLine has to be made here as well.
  return "usage: game [--help] [--version] [--headless] [--frames N] [--seed S] [--user-dir DIR] "
         "[--screenshot PNG]\n"
         "            [--scene PATH] [--difficulty easy|normal|hard] [--slot N] [--continue]\n"
         "            [--bot idle|kite] [--record FILE] [--replay FILE] [--slow-frames MS]\n"
         "            [--tool waves --from I --count N]\n"
         "  --headless        run without a window or sound (600 frames unless --frames)\n"
         "  --frames N        stop after N frames; the run ends with a JSON summary line\n"
         "  --seed S          seed the random numbers, for a repeatable run\n"
         "  --user-dir DIR    keep saves and settings in DIR instead of the user's data folder\n"
         "  --screenshot PNG  save the last frame as a picture (in a window, with --frames)\n"
         "  --scene PATH      start in this registered scene, e.g. render_demo\n"
         "  --difficulty D    a new run at easy, normal (the default) or hard\n"
         "  --slot N          the save slot of the run, 0 to 3 (default 0)\n"
         "  --continue        continue the run saved in the slot\n"
         "  --bot MODE        let the mage play: idle stands still, kite flees and gathers drops\n"
         "  --record FILE     write the run's replay to FILE instead of the replay folder\n"
         "  --replay FILE     play a replay back and say whether it stayed in step\n"
         "  --slow-frames MS  write each frame of the run slower than MS milliseconds to stderr,\n"
         "                    with what took its time\n"
         "  --tool waves      print the generated wave plans of indices --from I to I + --count N - 1\n"
         "environment:\n"
         "  WAVEBOUND_MAGE_DATA=DIR  read the game's data (assets/, src/) from DIR instead of the\n"
         "                           installed copy or the source tree\n";
}

// Expects the arguments without the program's name, since the first entry is already read as an
// option. When an option is repeated, the last value stands.
CommandLineResult parse_command_line(const std::vector<std::string>& args) {
  CommandLine options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A missing value must not swallow the next option ("--user-dir --frames 60").
    auto value = [&](std::string& out) {
      // Only a double dash marks an option, so "-5" is taken as a value and left to the number
      // checks. Taking a value moves the index on: with "--frames 60" at 0 and 1, the loop resumes
      // at 2.
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return false;
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad option further along still turns the result into an
      // error.
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      // Negative counts are refused because -1 stands for "not given"; 0 is accepted.
      if (!value(text) || !parse_number(text, options.frames) || options.frames < 0) {
        return {std::nullopt, "--frames needs a whole number of frames"};
      }
    } else if (arg == "--seed") {
      // Being unsigned, it refuses a minus sign. The optional keeps a given seed of 0 apart from
      // no seed.
      uint64_t seed = 0;
      if (!value(text) || !parse_number(text, seed)) return {std::nullopt, "--seed needs a whole number"};
      options.seed = seed;
    } else if (arg == "--user-dir") {
      // An empty argument is refused because an empty string in the options means the option was
      // not given; the other text options follow the same rule.
      if (!value(options.user_dir) || options.user_dir.empty())
        return {std::nullopt, "--user-dir needs a folder"};
    } else if (arg == "--screenshot") {
      if (!value(options.screenshot) || options.screenshot.empty())
        return {std::nullopt, "--screenshot needs a file name"};
    } else if (arg == "--scene") {
      if (!value(options.scene) || options.scene.empty()) return {std::nullopt, "--scene needs a scene path"};
    } else if (arg == "--difficulty") {
      if (!value(text)) return {std::nullopt, "--difficulty needs easy, normal or hard"};
      if (text == "easy") {
        options.difficulty = DIFFICULTIES::EASY;
      } else if (text == "normal") {
        options.difficulty = DIFFICULTIES::NORMAL;
      } else if (text == "hard") {
        options.difficulty = DIFFICULTIES::HARD;
      } else {
        return {std::nullopt, "--difficulty needs easy, normal or hard"};
      }
    } else if (arg == "--slot") {
      int slot = -1;
      if (!value(text) || !parse_number(text, slot) || slot < 0 || slot > 3)
        return {std::nullopt, "--slot needs a slot number from 0 to 3"};
      // Giving a slot, even 0, counts as asking for a run.
      options.slot = slot;
    } else if (arg == "--continue") {
      options.continue_run = true;
    } else if (arg == "--bot") {
      if (!value(text) || (text != "idle" && text != "kite"))
        return {std::nullopt, "--bot needs idle or kite"};
      options.bot = text == "idle" ? BotMode::IDLE : BotMode::KITE;
    } else if (arg == "--record") {
      if (!value(options.record) || options.record.empty())
        return {std::nullopt, "--record needs a file name"};
    } else if (arg == "--replay") {
      if (!value(options.replay) || options.replay.empty())
        return {std::nullopt, "--replay needs a file name"};
    } else if (arg == "--slow-frames") {
      // Written as "not above 0" so that NaN, which strtod accepts and which fails every
      // comparison, is refused too.
      if (!value(text) || !parse_number(text, options.slow_frame_ms) || !(options.slow_frame_ms > 0.0))
        return {std::nullopt, "--slow-frames needs a number of milliseconds above 0"};
    } else if (arg == "--tool") {
      if (!value(options.tool) || options.tool != "waves") return {std::nullopt, "--tool needs waves"};
    } else if (arg == "--from") {
      // The limits are inclusive and checked apart from each other, so the highest index that can
      // be asked for is 10000 + 1000 - 1 = 10999.
      if (!value(text) || !parse_number(text, options.tool_from) || options.tool_from < 0 ||
          options.tool_from > MAX_TOOL_WAVE_INDEX)
        return {std::nullopt, "--from needs a wave index from 0 to " + std::to_string(MAX_TOOL_WAVE_INDEX)};
    } else if (arg == "--count") {
      if (!value(text) || !parse_number(text, options.tool_count) || options.tool_count < 0 ||
          options.tool_count > MAX_TOOL_WAVE_COUNT)
        return {std::nullopt,
                "--count needs a number of waves from 0 to " + std::to_string(MAX_TOOL_WAVE_COUNT)};
    } else {
      return {std::nullopt, "unknown option: " + arg};
    }
  }
  // A slot may go with --continue; only a difficulty clashes with it.
  if (options.continue_run && options.difficulty) {
    return {std::nullopt, "--continue takes the difficulty from the slot, not --difficulty"};
  }
  // The seed is tested for presence, not value, so "--seed 0" clashes as well.
  if (!options.replay.empty() && (options.asks_for_run() || !options.scene.empty() || options.seed)) {
    return {std::nullopt,
            "--replay plays the run it holds: no --difficulty, --slot, --continue, --bot, --scene or --seed"};
  }
  // This also rules out --record together with --replay: a replay may not ask for a run, and
  // recording must.
  if (!options.record.empty() && !options.asks_for_run()) {
    return {std::nullopt, "--record needs a run: --difficulty, --slot, --continue or --bot"};
  }
  // A negative count here can only mean that --frames was not given, and a window would then have
  // no set last frame to save. Headless runs pass without it.
  if (!options.screenshot.empty() && !options.headless && options.frames < 0) {
    return {std::nullopt, "--screenshot in a window needs --frames"};
  }
  // The error stays empty on success; which of the two outcomes it is shows in whether options
  // holds a value.
  return {options, {}};
}

}  // namespace game
