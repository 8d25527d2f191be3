/*
 * Deals with the file now in place before the new bytes replace it, while it can still be copied
 * or renamed.
 */
#include "engine/io/backed_up_file.h"

#include <optional>

#include "engine/io/atomic_file.h"

namespace engine {

bool write_with_backup(const std::filesystem::path& path, const std::filesystem::path& backup,
                       std::string_view bytes, const std::function<bool(const std::string&)>& is_good) {
  if (file_exists(path)) {
    if (std::optional<std::string> previous = read_file(path); previous && is_good(*previous)) {
      write_file_atomic(backup, *previous);
    } else if (!move_aside(path, "unreadable")) {
      return false;
    }
  }
  return write_file_atomic(path, bytes);
}

}  // namespace engine
