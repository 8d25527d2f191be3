#pragma once
// The data root: the one folder the game's content is read from (records, wave plans,
// translations, fonts, pictures, sounds, music). It is found once at start and every
// loader reads below it, so the same binary runs from its build folder, from an
// installed prefix, or from a web build's packed files.
//
// The places, in order:
//   1. the folder an environment variable names; when set, it is the only place tried,
//      so a wrong value is reported instead of quietly running other data;
//   2. the installed folder, at a fixed path relative to the binary's folder
//      (<prefix>/bin/game reads <prefix>/share/<game>/);
//   3. the source tree of a build that has not been installed, named by a one-line file
//      that the build writes beside the binary (nothing absolute is compiled in).
// A folder counts only when it holds every marker the game names.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class DataRootKind { ENVIRONMENT, INSTALLED, SOURCE_TREE };

struct DataRoot {
  std::filesystem::path path;
  DataRootKind kind = DataRootKind::SOURCE_TREE;
};

struct DataRootSearch {
  // The environment variable's name (for messages) and value; no value when unset.
  std::string env_name;
  std::optional<std::string> env_value;
  // The running binary's folder; empty when unknown.
  std::filesystem::path binary_dir;
  // The installed folder relative to binary_dir, e.g. "../share/game".
  std::filesystem::path installed_from_binary;
  // The file in binary_dir that names the source tree of an uninstalled build.
  std::string source_tree_file;
  // Paths relative to a data root that must all exist, e.g. "assets", "src".
  std::vector<std::filesystem::path> markers;
};

struct DataRootLookup {
  std::optional<DataRoot> root;
  // Each place looked at and passed over, with the reason.
  std::vector<std::string> tried;
  // One message naming every place tried, for when no root was found.
  std::string error_text() const;
};

DataRootLookup find_data_root(const DataRootSearch& search);

// The running binary's folder, empty (logged) when the system cannot tell.
std::filesystem::path running_binary_dir();

// The root in force. Set once at start; tests set the source tree.
void set_data_root(DataRoot root);
const DataRoot& data_root();
// data_root().path / relative.
std::filesystem::path data_path(std::string_view relative);

}  // namespace engine
