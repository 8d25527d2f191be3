/*
 * Answers questions about platform, build and local time. The platform and build values are
 * settled by the preprocessor, with defaults for macros the build leaves undefined, while times
 * come from the C library and pass through LocalDateTime on their way to text.
 */
#include "engine/platform/system.h"

#include <cstdio>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#ifndef GAME_VERSION_NAME
#define GAME_VERSION_NAME "0.0.0"
#endif
#ifndef GAME_TITLE
#define GAME_TITLE "Game"
#endif
#ifndef GAME_DEVELOPER_BUILD
#define GAME_DEVELOPER_BUILD 0
#endif

namespace engine {

std::string_view platform_name() {
#if defined(__EMSCRIPTEN__)
  return "HTML5";
#elif defined(__ANDROID__)
  // Tested before __linux__, because Android toolchains define that macro as well.
  return "Android";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return "iOS";
#elif defined(__APPLE__)
  return "macOS";
#elif defined(_WIN32)
  return "Windows";
#elif defined(__linux__)
  return "Linux";
#elif defined(__FreeBSD__)
  return "FreeBSD";
#elif defined(__NetBSD__)
  return "NetBSD";
#elif defined(__OpenBSD__)
  return "OpenBSD";
#elif defined(__DragonFly__)
  return "BSD";
#else
  return "Unknown";
#endif
}

bool is_developer_build() {
  return GAME_DEVELOPER_BUILD != 0;
}

std::string_view version_name() {
  return GAME_VERSION_NAME;
}

std::string_view game_title() {
  return GAME_TITLE;
}

LocalDateTime local_datetime_at(std::time_t moment) {
  std::tm tm{};
#if defined(_WIN32)
  // The Windows function takes the result first and the moment second, the reverse of localtime_r.
  localtime_s(&tm, &moment);
#else
  localtime_r(&moment, &tm);
#endif
  LocalDateTime t;
  // std::tm counts years from 1900 and months from 0, so 124 and 4 become 2024 and 5.
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.weekday = tm.tm_wday;
  return t;
}

LocalDateTime local_datetime() {
  return local_datetime_at(std::time(nullptr));
}

std::string datetime_text(const LocalDateTime& t, char separator) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d%c%02d:%02d:%02d", t.year, t.month, t.day, separator,
                t.hour, t.minute, t.second);
  return buffer;
}

std::string datetime_file_stamp(const LocalDateTime& t) {
  char buffer[64];
  // Hyphens stand in for the colons of the time, which Windows does not allow in file names.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d_%02d-%02d-%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buffer;
}

}  // namespace engine
