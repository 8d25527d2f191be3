#pragma once
// What the game asks of the system: which platform, which build, what time it is.

#include <ctime>
#include <string>
#include <string_view>

namespace engine {

// "Linux", "Windows", "macOS", "Android", "iOS", "HTML5" (emscripten), "FreeBSD",
// "NetBSD", "OpenBSD", "BSD", or "Unknown".
std::string_view platform_name();

// True in builds that carry the developer tools (GAME_DEVELOPER_BUILD).
bool is_developer_build();

// The game's version, "0.1.0" (GAME_VERSION_NAME, the CMake project version).
std::string_view version_name();
// The game's name as players see it (GAME_TITLE, set beside the version).
std::string_view game_title();

// A local calendar time. month 1..12, day 1..31, hour 0..23, minute 0..59,
// second 0..60 (leap second); weekday 0 = Sunday .. 6.
struct LocalDateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;
  bool operator==(const LocalDateTime&) const = default;
};

// Now, in the local time zone.
LocalDateTime local_datetime();
// The given moment in the local time zone.
LocalDateTime local_datetime_at(std::time_t moment);

// "2024-05-01T13:04:05" (separator 'T'), or with another separator, e.g. ' '.
std::string datetime_text(const LocalDateTime& t, char separator = 'T');
// "2024-05-01_13-04-05": for file names (screenshots, logs).
std::string datetime_file_stamp(const LocalDateTime& t);

}  // namespace engine
