#pragma once
// A settings file: sections of key = value lines.
//
//   ; comment (also "#")
//   top_level_key = 1          <- keys before any "[section]" are in section ""
//
//   [audio]
//   master_volume = 0.8
//   muted = false
//   device = "Speakers \"USB\""
//
// A value is one JSON value on one line: true/false, an integer, a real, a text in
// double quotes with JSON escapes (\" \\ \n \t \uXXXX ...), or an array/object.
// Values read back exactly as written: 1.0 stays a real, 5 an integer, "5" a text.
// Reals that are not finite are written inf, -inf and nan (top level only).
// A malformed line is skipped and logged ("Malformed settings line: " + where + line);
// the rest of the file still loads. Later duplicates of a key win.

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/json.h"

namespace engine {

enum class ConfigLoadResult {
  kOk,          // read (possibly with malformed lines skipped and logged)
  kMissing,     // no such file: the settings are empty, not an error
  kUnreadable,  // there but cannot be read (logged)
};

class ConfigFile {
 public:
  // The value, or `fallback` when the key is missing.
  Json get_value(std::string_view section, std::string_view key, const Json& fallback = Json()) const;

  // The value as T (bool, an integer type, a floating type or std::string), or
  // `fallback` when the key is missing. A value of another type (a text where a
  // number is wanted, a real where an integer is, an integer out of T's range)
  // gives `fallback` and is logged ("Wrong settings value type: section/key").
  template <typename T>
  T get(std::string_view section, std::string_view key, const T& fallback) const;

  // Sets a value (any JSON). False, logged, when the section or key name cannot be
  // written back (see valid_section_name / valid_key_name).
  bool set_value(std::string_view section, std::string_view key, const Json& value);

  bool has_section(std::string_view section) const;
  bool has_section_key(std::string_view section, std::string_view key) const;
  void erase_section_key(std::string_view section, std::string_view key);
  void erase_section(std::string_view section);
  void clear() { data_ = Json::object(); }

  // In insertion (file) order.
  std::vector<std::string> sections() const;
  std::vector<std::string> keys(std::string_view section) const;

  // Replaces the contents with the file's. Malformed lines are logged and skipped.
  ConfigLoadResult load(const std::filesystem::path& path);
  // Writes atomically (write_file_atomic). False, logged, on failure.
  bool save(const std::filesystem::path& path) const;

  // The same on text; `source` names it in error messages.
  void parse(std::string_view text, std::string_view source = "settings");
  std::string to_text() const;

  // A section name: no ']', no line break, no leading/trailing blank. "" is allowed.
  static bool valid_section_name(std::string_view name);
  // A key: not empty, no '=', no line break, no leading/trailing blank, and not
  // starting with '[', ';', '#' or a UTF-8 byte order mark.
  static bool valid_key_name(std::string_view name);

  // All sections as one JSON object of objects.
  const Json& data() const { return data_; }

 private:
  const Json* find(std::string_view section, std::string_view key) const;
  void log_wrong_type(std::string_view section, std::string_view key) const;

  Json data_ = Json::object();
};

template <typename T>
T ConfigFile::get(std::string_view section, std::string_view key, const T& fallback) const {
  const Json* v = find(section, key);
  if (!v) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    if (v->is_boolean()) return v->get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (v->is_number_unsigned()) {
      auto u = v->get<unsigned long long>();
      if (u <= static_cast<unsigned long long>(std::numeric_limits<T>::max())) return static_cast<T>(u);
    } else if (v->is_number_integer()) {
      auto i = v->get<long long>();
      if constexpr (std::is_signed_v<T>) {
        if (i >= static_cast<long long>(std::numeric_limits<T>::min()) &&
            i <= static_cast<long long>(std::numeric_limits<T>::max()))
          return static_cast<T>(i);
      } else {
        if (i >= 0 && static_cast<unsigned long long>(i) <= std::numeric_limits<T>::max())
          return static_cast<T>(i);
      }
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (v->is_number()) return v->get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (v->is_string()) return v->get<std::string>();
  } else {
    static_assert(sizeof(T) == 0, "ConfigFile::get supports bool, integers, floating types and std::string");
  }
  log_wrong_type(section, key);
  return fallback;
}

}  // namespace engine
