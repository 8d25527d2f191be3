#pragma once
// A file kept with the previous good copy beside it: a write replaces the file
// atomically and first keeps the file it replaces as the backup, but only when those
// bytes were good, so a damaged file never overwrites a good backup. A file that is
// there but not good is moved aside ("<name>.unreadable-<time>"), never written over.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// False, logged, when `path` could not be replaced or a bad file there not moved aside.
bool write_with_backup(const std::filesystem::path& path, const std::filesystem::path& backup,
                       std::string_view bytes, const std::function<bool(const std::string&)>& is_good);

}  // namespace engine
