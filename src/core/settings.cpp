/*
 * Keeps the settings as a tree of section, key and value, with one table giving the known keys,
 * their types, defaults and ranges. Values from the file and from set_setting pass through
 * checked_value before they are stored. The typed getters and setters are thin layers over
 * get_setting and set_setting, and a real change made through set_setting emits settings_changed.
 * Construction fills in the defaults, lays the file over them and then chooses a language if none
 * is set.
 */
#include "src/core/settings.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/i18n/translation.h"
#include "engine/io/config_file.h"
#include "engine/io/user_dir.h"

namespace game {

namespace {

struct SettingRow {
  std::string_view section;
  std::string_view key;
  engine::Value fallback;  // its type is the setting's type; null for texts
  // Numbers are clamped to this range (for volumes, the one the settings screen offers).
  double min = 0.0;
  // Rows with a number as fallback must have min below max, which checked_value asserts; the other
  // rows leave both at 0.
  double max = 0.0;
};

// Far beyond any desktop, well inside an int.
constexpr double WINDOW_REACH = 65536;

// A new setting needs a row here and a larger array size in both places. With a size above the
// number of rows, the array would end in rows with empty names.
const std::array<SettingRow, 23>& setting_rows() {
  static const std::array<SettingRow, 23> rows = {{
      {"general", "language", nullptr},
      {"general", "particle_effect", true},
      {"general", "floating_text", true},
      {"general", "fullscreen", true},
      {"general", "auto_open_upgrade_popup", true},
      {"general", "game_speed", 100, Settings::GAME_SPEED_MIN, Settings::GAME_SPEED_MAX},
      {"general", "reduce_flashing", false},
      {"audio", "music_volume", 0.0, Settings::VOLUME_MIN, Settings::VOLUME_MAX},
      {"audio", "sfx_volume", 0.0, Settings::VOLUME_MIN, Settings::VOLUME_MAX},
      {"controller", "device", nullptr},
      {"bindings", "move_left", nullptr},
      {"bindings", "move_right", nullptr},
      {"bindings", "move_up", nullptr},
      {"bindings", "move_down", nullptr},
      {"bindings", "cast_ultimate", nullptr},
      {"bindings", "ui_open_upgrade", nullptr},
      {"bindings", "pause", nullptr},
      {"bindings", "ui_select_prev", nullptr},
      {"bindings", "ui_select_next", nullptr},
      {"window", "x", 0, -WINDOW_REACH, WINDOW_REACH},
      {"window", "y", 0, -WINDOW_REACH, WINDOW_REACH},
      {"window", "width", 0, 0, WINDOW_REACH},
      {"window", "height", 0, 0, WINDOW_REACH},
  }};
  return rows;
}

// The rows are static, so the pointer stays valid; null means an unknown setting.
const SettingRow* find_row(std::string_view section, std::string_view key) {
  for (const SettingRow& row : setting_rows()) {
    if (row.section == section && row.key == key) return &row;
  }
  return nullptr;
}

// Null and "" both count as unset, which lets the getters answer with their fallback.
bool is_empty(const engine::Value& v) {
  return v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty());
}

std::string setting_name(const SettingRow& row) {
  return std::string(row.section) + "/" + std::string(row.key);
}

// The value the setting takes for `value`: empty for an empty one, a number clamped to
// the row's range, or nothing (logged) when it does not fit: texts where the default is
// empty, otherwise the default's kind, and numbers must be finite.
std::optional<engine::Value> checked_value(const SettingRow& row, const engine::Value& value) {
  // Accepted for every kind of setting: storing null makes the getter's fallback apply again.
  if (is_empty(value)) return engine::Value(nullptr);
  // The fallback's type decides what fits: null wants a text, a boolean only a boolean, so 1 is
  // refused for a switch, and a number wants a finite number.
  const bool kind_fits = row.fallback.is_null() ? value.is_string()
                         : row.fallback.is_boolean()
                             ? value.is_boolean()
                             : value.is_number() && std::isfinite(value.get<double>());
  if (!kind_fits) {
    engine::log_error("Invalid setting value: " + setting_name(row) + " = " + value.dump());
    return std::nullopt;
  }
  if (!row.fallback.is_number()) return value;
  assert(row.min < row.max && "a number setting needs its range");
  const double number = value.get<double>();
  const double clamped = std::clamp(number, row.min, row.max);
  // A value within the range is returned as it came, so a whole number stays whole. A clamped one
  // comes back as a double: 70000 for the window's x becomes 65536.0.
  if (clamped == number) return value;
  engine::log_error("Setting out of range, clamped: " + setting_name(row) + " = " + value.dump());
  return clamped;
}

}  // namespace

Settings::Settings(const std::string& system_locale) : values_(engine::Value::object()) {
  // Creates an entry for every row, which get_setting relies on when it indexes values_ without
  // looking for the key first.
  for (const SettingRow& row : setting_rows())
    values_[std::string(row.section)][std::string(row.key)] = row.fallback;
  // Needed before the load as well, because load_settings returns without refreshing when the file
  // can't be loaded.
  refresh_hit_settings();
  load_settings();
  // Comes last because a language from the file takes precedence over the system's.
  choose_language(system_locale);
}

// Copies two settings into plain members. The copies go stale when values_ changes, so code that
// writes there has to call this afterwards.
void Settings::refresh_hit_settings() {
  floating_text_ = get_setting("general", "floating_text", true).get<bool>();
  reduce_flashing_ = get_setting("general", "reduce_flashing", false).get<bool>();
}

std::filesystem::path Settings::file_path() {
  return engine::user_path("settings.cfg");
}

engine::Value Settings::get_setting(std::string_view category, std::string_view key,
                                    const engine::Value& fallback) const {
  // Unknown names quietly give the fallback, whereas set_setting logs them.
  if (!find_row(category, key)) return fallback;
  const engine::Value& v = values_[std::string(category)][std::string(key)];
  return is_empty(v) ? fallback : v;
}

void Settings::set_setting(std::string_view category, std::string_view key, const engine::Value& value) {
  const SettingRow* row = find_row(category, key);
  if (!row) {
    engine::log_error("Unknown setting: " + std::string(category) + "/" + std::string(key));
    return;
  }
  const std::optional<engine::Value> after = checked_value(*row, value);
  // A refused value leaves the old one in place and emits nothing.
  if (!after) return;
  // Must be read before the assignment below, or every value would look unchanged.
  const engine::Value before = get_setting(category, key);
  values_[std::string(category)][std::string(key)] = *after;
  refresh_hit_settings();
  // 0 and 0.0 are the same volume.
  const bool same = before.is_number() && after->is_number() ? before.get<double>() == after->get<double>()
                                                             : before == *after;
  // Emitted after the value and the copied members are up to date, so a listener that reads the
  // settings sees the new state.
  if (!same) settings_changed.emit(std::string(category), std::string(key));
}

engine::ConfigFile Settings::to_file() const {
  engine::ConfigFile file;
  for (const SettingRow& row : setting_rows()) {
    const engine::Value v = get_setting(row.section, row.key);
    // A setting without a value is left out of the file, so the next load keeps its default.
    if (!v.is_null()) file.set_value(row.section, row.key, v);
  }
  return file;
}

bool Settings::save_settings() const {
  // With file writes switched off this reports success without touching the disk.
  if (!file_writes_) return true;
  return to_file().save(file_path());
}

// On any result but kOk the values stay as they were.
bool Settings::load_settings() {
  engine::ConfigFile file;
  if (file.load(file_path()) != engine::ConfigLoadResult::kOk) return false;
  take_from(file);
  return true;
}

// Goes through the known rows and not through the file, so unknown keys in it are ignored. A value
// that fails its check keeps what was there before, and no settings_changed is emitted.
void Settings::take_from(const engine::ConfigFile& file) {
  for (const SettingRow& row : setting_rows()) {
    if (!file.has_section_key(row.section, row.key)) continue;
    if (std::optional<engine::Value> v = checked_value(row, file.get_value(row.section, row.key)))
      values_[std::string(row.section)][std::string(row.key)] = std::move(*v);
  }
  refresh_hit_settings();
}

void Settings::choose_language(const std::string& system_locale) {
  if (!get_language().empty()) return;
  const std::vector<std::string> locales = engine::translations().loaded_locales();
  const auto has = [&](const std::string& code) {
    return std::find(locales.begin(), locales.end(), code) != locales.end();
  };
  const std::string full = engine::normalize_locale(system_locale);
  // Without an underscore, find gives npos and the whole text is kept. For "pt_BR" the choice is
  // "pt_BR" if shipped, else "pt" if shipped, else "en".
  const std::string language = full.substr(0, full.find('_'));
  set_language(has(full) ? full : has(language) ? language : "en");
}

std::string Settings::get_language() const {
  // The "" fallback keeps get<std::string> valid when the stored language is null.
  return get_setting("general", "language", "").get<std::string>();
}
void Settings::set_language(const std::string& value) {
  set_setting("general", "language", value);
}
double Settings::get_music_volume() const {
  return get_setting("audio", "music_volume", 0.0).get<double>();
}
void Settings::set_music_volume(double value) {
  set_setting("audio", "music_volume", value);
}
double Settings::get_sfx_volume() const {
  return get_setting("audio", "sfx_volume", 0.0).get<double>();
}
void Settings::set_sfx_volume(double value) {
  set_setting("audio", "sfx_volume", value);
}
bool Settings::get_particle_effect() const {
  return get_setting("general", "particle_effect", true).get<bool>();
}
void Settings::set_particle_effect(bool value) {
  set_setting("general", "particle_effect", value);
}
void Settings::set_floating_text(bool value) {
  set_setting("general", "floating_text", value);
}
bool Settings::get_fullscreen() const {
  return get_setting("general", "fullscreen", true).get<bool>();
}
void Settings::set_fullscreen(bool value) {
  set_setting("general", "fullscreen", value);
}
bool Settings::get_auto_open_upgrade_popup() const {
  return get_setting("general", "auto_open_upgrade_popup", true).get<bool>();
}
void Settings::set_auto_open_upgrade_popup(bool value) {
  set_setting("general", "auto_open_upgrade_popup", value);
}
int Settings::get_game_speed() const {
  // A hand-edited file may hold anything: the nearest step within the range counts.
  const double stored = engine::value_number(get_setting("general", "game_speed", GAME_SPEED_MAX));
  // Clamps first and then rounds to a whole number of steps: with a step of 10, 93 becomes 9.3,
  // then 9, then 90. The result stays within the range as long as both limits are multiples of the
  // step.
  const double step = double(GAME_SPEED_STEP);
  const double snapped =
      std::round(std::clamp(stored, double(GAME_SPEED_MIN), double(GAME_SPEED_MAX)) / step);
  return int(snapped) * GAME_SPEED_STEP;
}
// Stored clamped but not rounded to a step; get_game_speed does the rounding on each read.
void Settings::set_game_speed(int percent) {
  set_setting("general", "game_speed", percent);
}
void Settings::set_reduce_flashing(bool value) {
  set_setting("general", "reduce_flashing", value);
}
std::string Settings::get_controller_device() const {
  return get_setting("controller", "device", "").get<std::string>();
}
void Settings::set_controller_device(const std::string& value) {
  set_setting("controller", "device", value);
}
engine::WindowRect Settings::get_window_rect() const {
  // Read as a double because a clamped side is stored as one; the table's range keeps the cast
  // within an int.
  auto side = [this](const char* key) { return int(get_setting("window", key, 0).get<double>()); };
  return {side("x"), side("y"), side("width"), side("height")};
}
// Each side is set by itself, so up to four settings_changed signals go out, and a listener called
// for "x" still reads the old values of the other sides.
void Settings::set_window_rect(const engine::WindowRect& rect) {
  set_setting("window", "x", rect.x);
  set_setting("window", "y", rect.y);
  set_setting("window", "width", rect.width);
  set_setting("window", "height", rect.height);
}

}  // namespace game
