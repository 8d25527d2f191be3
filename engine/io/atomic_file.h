#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// write_file_atomic() writes a temporary file beside the target, flushes it to the
// disk, renames it over the target and flushes the folder, so after a crash or a
// power cut the target holds either the old bytes or the new ones, never a mix.
// Every failure is reported through engine::log_error ("Cannot write file: " +
// path + reason) and returns false; the old file is then left as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file at `path` with `bytes`. The folder must exist.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

// Same as write_file_atomic (the name says the bytes are text; no newline conversion).
bool write_text(const std::filesystem::path& path, std::string_view text);

// The file's bytes, exactly (binary). nullopt when it is missing or unreadable;
// a missing file is not logged (callers decide), a read failure is.
std::optional<std::string> read_file(const std::filesystem::path& path);

// True for a regular file (or a link to one).
bool file_exists(const std::filesystem::path& path);

// Removes a file or an empty folder. True when nothing is there afterwards
// (also when nothing was there); a failure is logged.
bool remove_file(const std::filesystem::path& path);

// Renames the file to "<name>.<tag>-<UTC time>" beside it (with "-2", "-3"... when
// that is taken), so that nothing writes over it. The new path, or nullopt (logged).
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& path, std::string_view tag);

// Removes the temporary files that writes of `path` left behind when they were cut
// short ("<name>.tmp-*"). Gives how many were removed; failures are logged.
int remove_stale_temporaries(const std::filesystem::path& path);

// Creates the folder and its parents. True when it exists afterwards; failures logged.
bool make_dirs(const std::filesystem::path& path);

}  // namespace engine
