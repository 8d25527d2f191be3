/*
 * Works out where the user's files belong and creates that folder on demand. The app name and the
 * override share one mutex-guarded state; user_data_dir prefers the override and otherwise asks
 * platform_user_data_dir, which adds the app name to the system's folder. Nothing is cached, so a
 * later change of either setting moves the paths handed out afterwards.
 */
#include "engine/io/user_dir.h"

#include <cstdlib>
#include <mutex>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#elif !defined(_WIN32)
#include <pwd.h>
#include <unistd.h>
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {

struct UserDirState {
  std::mutex mutex;
  std::string app = "game";
  fs::path override_dir;
};

// A function-local static is built on first use, so other static initialisers can call in here
// too.
UserDirState& user_dir_state() {
  static UserDirState s;
  return s;
}

// The browser's folder is fixed: it has no environment or home to read.
#if !defined(__EMSCRIPTEN__)
std::string env_var(const char* name) {
  // An unset variable and an empty one look the same to callers, which test only for empty().
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}
#endif

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
fs::path home_dir() {
  std::string home = env_var("HOME");
  if (!home.empty()) return home;
  // The user database stands in when HOME is unset or empty. Its record belongs to the C library,
  // and the returned path is a copy.
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}
#endif

}  // namespace

void set_app_name(std::string_view name) {
  std::lock_guard lock(user_dir_state().mutex);
  user_dir_state().app = std::string(name);
}

std::string app_name() {
  std::lock_guard lock(user_dir_state().mutex);
  return user_dir_state().app;
}

void set_user_data_dir_override(const fs::path& dir) {
  std::lock_guard lock(user_dir_state().mutex);
  user_dir_state().override_dir = dir;
}

fs::path platform_user_data_dir() {
  // app_name() takes the state's mutex, so this must not be called with that mutex held.
  const std::string app = app_name();
#if defined(_WIN32)
  std::string appdata = env_var("APPDATA");
  if (!appdata.empty()) return fs::path(appdata) / app;
  return fs::path(env_var("USERPROFILE")) / "AppData" / "Roaming" / app;
#elif defined(__EMSCRIPTEN__)
  return fs::path("/userfs") / app;
#elif defined(__APPLE__)
  return home_dir() / "Library" / "Application Support" / app;
#else
  fs::path xdg = env_var("XDG_DATA_HOME");
  // A relative value is ignored, and so is an unset one, since an empty path is not absolute. With
  // /data and the app "game" the result is /data/game.
  if (xdg.is_absolute()) return xdg / app;
  fs::path home = home_dir();
  if (home.empty()) return fs::path("user_data") / app;  // no home at all: beside the game
  return home / ".local" / "share" / app;
#endif
}

fs::path user_data_dir() {
  fs::path dir;
  {
    // The lock ends with this block: platform_user_data_dir locks the same non-recursive mutex
    // again through app_name.
    std::lock_guard lock(user_dir_state().mutex);
    dir = user_dir_state().override_dir;
  }
  if (dir.empty()) dir = platform_user_data_dir();
  std::error_code ec;
  // The error_code overload keeps the test from throwing. The path is returned even when creation
  // fails.
  if (!fs::is_directory(dir, ec) && !make_dirs(dir))
    log_error("Cannot create user data folder: " + dir.string());
  return dir;
}

fs::path user_path(std::string_view relative) {
  return user_data_dir() / fs::path(relative);
}

void keep_user_files() {
#if defined(__EMSCRIPTEN__)
  // The page may not define flushUserFiles, hence the test. On other platforms the body is empty.
  EM_ASM({
    if (Module.flushUserFiles) Module.flushUserFiles();
  });
#endif
}

}  // namespace engine
