/*
 * Checks the platform and build values against the build's macros, and local time both for a fixed
 * instant in UTC and for the present, where only ranges can be tested.
 */
#include "engine/platform/system.h"

#include <gtest/gtest.h>

#include <ctime>

#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

TEST(System, PlatformAndBuild) {
#if defined(__linux__) && !defined(__ANDROID__)
  EXPECT_EQ(platform_name(), "Linux");
#endif
  EXPECT_EQ(version_name(), GAME_VERSION_NAME);
  EXPECT_FALSE(version_name().empty());
  EXPECT_EQ(is_developer_build(), GAME_DEVELOPER_BUILD != 0);
}

TEST(System, LocalDateTimeInAKnownZone) {
  LocalDateTime t;
  {
    test::ScopedEnv tz("TZ", "UTC");
    tzset();
    // 2024-02-29 13:04:05 UTC, a Thursday.
    t = local_datetime_at(std::time_t(1709211845));
  }
  // With tz out of scope the C library may still hold the zone it last read; without this call
  // later local times could stay in UTC.
  tzset();
  // The last field is the weekday counted from Sunday as 0, so Thursday is 4.
  EXPECT_EQ(t, (LocalDateTime{2024, 2, 29, 13, 4, 5, 4}));
  EXPECT_EQ(datetime_text(t), "2024-02-29T13:04:05");
  EXPECT_EQ(datetime_text(t, ' '), "2024-02-29 13:04:05");
  EXPECT_EQ(datetime_file_stamp(t), "2024-02-29_13-04-05");
}

TEST(System, LocalDateTimeNowIsSane) {
  LocalDateTime t = local_datetime();
  EXPECT_GE(t.year, 2024);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
  EXPECT_GE(t.day, 1);
  EXPECT_LE(t.day, 31);
  EXPECT_LE(t.hour, 23);
  EXPECT_LE(t.minute, 59);
  // A leap second may be reported as 60.
  EXPECT_LE(t.second, 60);
  EXPECT_EQ(datetime_text(t).size(), 19u);
}

}  // namespace
}  // namespace engine
