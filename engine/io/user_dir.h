#pragma once
// The per-user data folder (settings, saves, logs, screenshots).
//
//   Linux:   $XDG_DATA_HOME/<app> (when absolute), else ~/.local/share/<app>
//   macOS:   ~/Library/Application Support/<app>
//   Windows: %APPDATA%\<app>
// The game names itself with set_app_name() at start-up; `--user-dir DIR` maps to
// set_user_data_dir_override(DIR), which tests use so they never touch a real home.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The folder name under the platform's data folder. Default "game".
void set_app_name(std::string_view name);
std::string app_name();

// Use `dir` as the user data folder ("" goes back to the platform's).
void set_user_data_dir_override(const std::filesystem::path& dir);

// The folder, created when missing (a failure to create it is logged).
std::filesystem::path user_data_dir();

// user_data_dir() / relative.
std::filesystem::path user_path(std::string_view relative);

// In a browser the folder lives in memory, mirrored to the browser's storage (the page
// reads it back before the game starts): this starts copying the changes there. Every
// file write and removal calls it; elsewhere files are on the disk already.
void keep_user_files();

// The platform's folder without the override and without creating it (for tests
// and diagnostics).
std::filesystem::path platform_user_data_dir();

}  // namespace engine
