#pragma once
// Folder listing.

#include <filesystem>
#include <vector>

namespace engine {

// Every entry under `dir` (files, folders, hidden ones too), depth first: each
// folder's entries sorted by name (byte order), a folder listed before its contents.
// Paths are `dir / relative`. Links to folders are listed but not followed.
// A missing or unreadable folder gives what could be read, with an error logged
// ("Cannot list folder: " + path).
std::vector<std::filesystem::path> list_files_recursive(const std::filesystem::path& dir);

// The entries directly in `dir`, sorted by name; same error handling.
std::vector<std::filesystem::path> list_folder(const std::filesystem::path& dir);

}  // namespace engine
