#include "src/core/replay_store.h"

#include <algorithm>
#include <cstdio>

#include "engine/io/atomic_file.h"
#include "engine/io/directory.h"
#include "engine/io/user_dir.h"
#include "engine/platform/system.h"

namespace game::replay_store {

std::filesystem::path folder() {
  return engine::user_path("replays");
}

std::vector<std::filesystem::path> list() {
  std::vector<std::filesystem::path> replays;
  std::error_code error;
  if (!std::filesystem::is_directory(folder(), error)) return replays;
  for (const std::filesystem::path& path : engine::list_folder(folder())) {
    if (path.extension() == EXTENSION && engine::file_exists(path)) replays.push_back(path);
  }
  // The names carry the time: byte order is time order.
  std::sort(replays.begin(), replays.end(), std::greater<>());
  return replays;
}

std::filesystem::path new_path() {
  const std::string stamp = engine::datetime_file_stamp(engine::local_datetime());
  // Runs that end within one second are numbered, past the highest number there: a
  // number freed by the pruning would file the new run as the oldest.
  const auto numbered = [&](int n) {
    char suffix[16];  // room for any int: GCC checks the whole range
    std::snprintf(suffix, sizeof suffix, "_%02d", n);
    return folder() / ("replay_" + stamp + suffix + EXTENSION);
  };
  constexpr int NUMBERS = 100;
  int next = 0;
  for (int n = 0; n < NUMBERS; ++n) {
    if (engine::file_exists(numbered(n))) next = n + 1;
  }
  return numbered(std::min(next, NUMBERS - 1));
}

void prune() {
  const std::vector<std::filesystem::path> kept = list();
  for (size_t i = KEPT; i < kept.size(); ++i) engine::remove_file(kept[i]);
}

}  // namespace game::replay_store
