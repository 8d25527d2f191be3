/*
 * Checks where user data goes: to an explicit override, or else to the platform's folder with the
 * app name appended. The settings and the environment belong to the whole process, so each test
 * holds objects that put them back, even when an assertion ends it early.
 */
#include "engine/io/user_dir.h"

#include <gtest/gtest.h>

#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

// Restores the process-wide user folder settings.
struct UserDirReset {
  // Read on construction, so the object must exist before a test calls set_app_name.
  std::string app = app_name();
  ~UserDirReset() {
    set_user_data_dir_override({});
    set_app_name(app);
  }
};

TEST(UserDir, OverrideIsCreatedAndJoined) {
  UserDirReset reset;
  test::TempDir dir;
  set_user_data_dir_override(dir / "user" / "data");
  EXPECT_EQ(user_data_dir(), dir / "user" / "data");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "user" / "data"));
  EXPECT_EQ(user_path("persistent.data"), dir / "user" / "data" / "persistent.data");
}

#if defined(__linux__) && !defined(__ANDROID__)
TEST(UserDir, XdgDataHome) {
  UserDirReset reset;
  test::TempDir dir;
  set_app_name("wavebound_test");
  {
    test::ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
    EXPECT_EQ(platform_user_data_dir(), dir / "xdg" / "wavebound_test");
    EXPECT_EQ(user_data_dir(), dir / "xdg" / "wavebound_test");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "wavebound_test"));
  }
  {
    // Unset, or relative (ignored, as XDG base directories require): ~/.local/share.
    test::ScopedEnv home("HOME", (dir / "home").c_str());
    test::ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");
    EXPECT_EQ(platform_user_data_dir(), dir / "home" / ".local" / "share" / "wavebound_test");
    // Nested inside xdg: this one ends first and restores the relative value, then xdg restores
    // what was there before the block.
    test::ScopedEnv no_xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(platform_user_data_dir(), dir / "home" / ".local" / "share" / "wavebound_test");
  }
}
#endif

}  // namespace
}  // namespace engine
