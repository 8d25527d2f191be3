/*
 * Lists folders in a repeatable order, and walks a tree by running the single-folder listing on
 * each folder it meets. A failure is logged and shortens the result, so a caller cannot tell an
 * unreadable folder from an empty one by the return value.
 */
#include "engine/io/directory.h"

#include <algorithm>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

void log_list_error(const fs::path& dir, const std::error_code& ec) {
  log_error("Cannot list folder: " + dir.string() + " (" + ec.message() + ")");
}

void walk(const fs::path& dir, std::vector<fs::path>& out) {
  for (const fs::path& entry : list_folder(dir)) {
    out.push_back(entry);
    std::error_code ec;
    // symlink_status: a link to a folder is not followed (no loops).
    if (fs::is_directory(fs::symlink_status(entry, ec))) walk(entry, out);
  }
}

}  // namespace

std::vector<fs::path> list_folder(const fs::path& dir) {
  std::vector<fs::path> entries;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) {
    log_list_error(dir, ec);
    return entries;
  }
  for (fs::directory_iterator end; it != end;) {
    entries.push_back(it->path());
    // The error_code form is used because ++ would throw. Entries gathered before the failure are
    // kept and still sorted.
    if (it.increment(ec); ec) {
      log_list_error(dir, ec);
      break;
    }
  }
  // The system returns entries in no particular order.
  std::sort(entries.begin(), entries.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().native() < b.filename().native();
  });
  return entries;
}

std::vector<fs::path> list_files_recursive(const fs::path& dir) {
  std::vector<fs::path> out;
  walk(dir, out);
  return out;
}

}  // namespace engine
