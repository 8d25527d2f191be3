// The game's entry point: reads the options, sets up the engine and runs frames.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/io/user_dir.h"
#include "engine/platform/system.h"
#include "src/main/command_line.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const game::CommandLineResult parsed = game::parse_command_line(args);
  if (!parsed.options) {
    std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), game::usage_text());
    return 2;
  }
  const game::CommandLine& options = *parsed.options;
  if (options.help) {
    std::printf("%s", game::usage_text());
    return 0;
  }
  engine::set_app_name("wavebound_mage");
  if (!options.user_dir.empty()) engine::set_user_data_dir_override(options.user_dir);
  // Developers keep a log of faulty data beside their saves.
  if (engine::is_developer_build()) engine::log_set_file(engine::user_path("errors.log").string());
  if (options.seed) {
    engine::rng().set_seed(*options.seed);
  } else {
    engine::rng().randomize();
  }

  engine::SceneTree tree;
  // Until the window exists every run is headless: ten seconds of frames by default.
  const int64_t frames = options.frames >= 0 ? options.frames : 600;
  int64_t done = 0;
  while (done < frames) {
    tree.step(engine::SceneTree::PHYSICS_DELTA);
    ++done;
  }
  std::printf("{\"frames\": %lld}\n", static_cast<long long>(done));
  return 0;
}
