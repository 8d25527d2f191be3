/*
 * Tries candidate folders in turn and holds the chosen root in one static object. Each candidate
 * goes through check, which either yields a root or adds a reason to `tried`, later joined by
 * error_text. The search itself stores nothing: the caller must hand its result to set_data_root
 * before data_root or data_path is used.
 */
#include "engine/io/data_root.h"

#include <SDL.h>

#include <cassert>
#include <fstream>
#include <utility>

#include "engine/core/log.h"

namespace engine {

namespace {

// Built on first use, so it does not depend on the initialisation order of other globals. Its path
// starts empty, which data_root takes to mean "not set yet".
DataRoot& current_root() {
  static DataRoot root;
  return root;
}

// The first missing marker, or empty when the folder holds them all.
std::filesystem::path missing_marker(const std::filesystem::path& folder, const DataRootSearch& search) {
  for (const std::filesystem::path& marker : search.markers) {
    std::error_code ec;
    if (!std::filesystem::exists(folder / marker, ec)) return marker;
  }
  return {};
}

// The folder as a root when it holds the markers; otherwise notes why in `tried`.
std::optional<DataRoot> check(const std::filesystem::path& folder, DataRootKind kind,
                              const std::string& label, const DataRootSearch& search,
                              std::vector<std::string>& tried) {
  std::error_code ec;
  // Resolves ".." and links, so "/opt/g/bin/../share/g" is reported as "/opt/g/share/g". The weak
  // form accepts parts that do not exist, which lets a missing folder be named in full too; if
  // resolving fails, the folder is used as given.
  const std::filesystem::path full =
      std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
  const std::filesystem::path shown = full.empty() ? folder : full;
  if (!std::filesystem::is_directory(shown, ec)) {
    tried.push_back(label + shown.string() + " (no such folder)");
    return std::nullopt;
  }
  if (const std::filesystem::path missing = missing_marker(shown, search); !missing.empty()) {
    tried.push_back(label + shown.string() + " (no " + missing.string() + ")");
    return std::nullopt;
  }
  return DataRoot{shown, kind};
}

// The source tree named by the file beside the binary, when there is one.
std::optional<std::filesystem::path> recorded_source_tree(const DataRootSearch& search,
                                                          std::vector<std::string>& tried) {
  const std::filesystem::path file = search.binary_dir / search.source_tree_file;
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) {
    tried.push_back("the source tree named in " + file.string() + " (no such file: not a build folder)");
    return std::nullopt;
  }
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return std::filesystem::path(line);
}

}  // namespace

std::string DataRootLookup::error_text() const {
  std::string text = "Cannot find the game's data. Looked in:";
  for (const std::string& place : tried) text += "\n  " + place;
  return text;
}

DataRootLookup find_data_root(const DataRootSearch& search) {
  DataRootLookup lookup;
  // A variable set to an empty value counts as unset.
  if (search.env_value && !search.env_value->empty()) {
    lookup.root =
        check(*search.env_value, DataRootKind::ENVIRONMENT, search.env_name + "=", search, lookup.tried);
    return lookup;
  }
  // `tried` gets entries even when a later place succeeds, so test `root`, not `tried`, for the
  // outcome.
  lookup.tried.push_back(search.env_name + " (not set)");
  // With an empty binary_dir the joined paths would be relative and resolve against the current
  // working directory, so the search stops here.
  if (search.binary_dir.empty()) {
    lookup.tried.push_back("the folders beside the binary (its location is unknown)");
    return lookup;
  }
  lookup.root = check(search.binary_dir / search.installed_from_binary, DataRootKind::INSTALLED, "", search,
                      lookup.tried);
  if (lookup.root) return lookup;
  if (const std::optional<std::filesystem::path> tree = recorded_source_tree(search, lookup.tried)) {
    lookup.root = check(*tree, DataRootKind::SOURCE_TREE, "the source tree ", search, lookup.tried);
  }
  return lookup;
}

std::filesystem::path running_binary_dir() {
  char* base = SDL_GetBasePath();
  if (!base) {
    log_error(std::string("Cannot tell where the game is installed: ") + SDL_GetError());
    return {};
  }
  std::filesystem::path dir(base);
  // SDL allocates the string for the caller; `dir` has its own copy by now.
  SDL_free(base);
  return dir;
}

void set_data_root(DataRoot root) {
  current_root() = std::move(root);
}

const DataRoot& data_root() {
  // With NDEBUG the check is gone, and an unset root gives an empty path.
  assert(!current_root().path.empty() && "the data root is read before it is set");
  return current_root();
}

std::filesystem::path data_path(std::string_view relative) {
  // An absolute argument would replace the root entirely, as path's operator/ does.
  return data_root().path / relative;
}

}  // namespace engine
