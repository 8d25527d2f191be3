#pragma once
// The player's settings (language, visual options, fullscreen, the upgrade screen's
// automatic opening, volumes, the chosen joypad, the window's place), held in memory
// and kept in
// "settings.cfg" in the user data folder. Every real change is announced through
// `settings_changed(category, key)`, which the hub re-exposes as its own signal.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/value_json.h"
#include "engine/io/config_file.h"
#include "engine/platform/window_rect.h"

namespace game {

class Settings {
 public:
  // A volume at or below this counts as muted.
  static constexpr double DB_MUTED = -40.0;
  static constexpr int GAME_SPEED_MIN = 50;
  static constexpr int GAME_SPEED_MAX = 100;
  static constexpr int GAME_SPEED_STEP = 10;
  static constexpr float REDUCED_FLASH = 0.35f;
  // The range of a volume; a stored one outside it is clamped.
  static constexpr double VOLUME_MIN = DB_MUTED;
  static constexpr double VOLUME_MAX = 0.0;

  // Loads the file; on the first start chooses the language from the translations
  // loaded and `system_locale` ("pt_BR"), falling back to "en".
  explicit Settings(const std::string& system_locale);

  // The value, or `fallback` when the setting is unknown or its value is empty.
  engine::Value get_setting(std::string_view category, std::string_view key,
                            const engine::Value& fallback = nullptr) const;
  // Emits `settings_changed` only when the value differs from what was there.
  void set_setting(std::string_view category, std::string_view key, const engine::Value& value);

  bool save_settings() const;
  // Every setting, section -> key -> value.
  const engine::Value& get_all() const { return values_; }
  // While off, `save_settings` leaves the file alone: a replay plays with the settings
  // it recorded and the player's own come back afterwards.
  void set_file_writes(bool on) { file_writes_ = on; }
  // What `save_settings` writes: every setting of the table with a value, in its order.
  engine::ConfigFile to_file() const;
  // False, keeping the values, when the file is missing or unreadable.
  bool load_settings();
  // Every setting the file holds under its section and key, checked as `set_setting`
  // checks (wrong kinds refused, numbers clamped to their range, all logged).
  void take_from(const engine::ConfigFile& file);

  std::string get_language() const;
  void set_language(const std::string& value);
  double get_music_volume() const;
  void set_music_volume(double value);
  double get_sfx_volume() const;
  void set_sfx_volume(double value);
  bool get_particle_effect() const;
  void set_particle_effect(bool value);
  // Read on every hit: kept at hand rather than looked up by name.
  bool get_floating_text() const { return floating_text_; }
  void set_floating_text(bool value);
  bool get_fullscreen() const;
  void set_fullscreen(bool value);
  bool get_auto_open_upgrade_popup() const;
  void set_auto_open_upgrade_popup(bool value);
  // The run's pace in percent, GAME_SPEED_MIN to 100 in steps of GAME_SPEED_STEP.
  int get_game_speed() const;
  void set_game_speed(int percent);
  // Softer hit flashes and death and level-up bursts.
  bool get_reduce_flashing() const { return reduce_flashing_; }
  void set_reduce_flashing(bool value);
  // How strong flashes and bursts show: 1, or REDUCED_FLASH while flashing is reduced.
  float flash_strength() const { return get_reduce_flashing() ? REDUCED_FLASH : 1.0f; }
  std::string get_controller_device() const;
  void set_controller_device(const std::string& value);
  // The window's place when not fullscreen, as the desktop had it; a width of 0 until
  // one is remembered. The window keeps it on the displays there are at the start.
  engine::WindowRect get_window_rect() const;
  void set_window_rect(const engine::WindowRect& rect);

  bool has_music_muted() const { return get_music_volume() <= DB_MUTED; }
  bool has_sfx_muted() const { return get_sfx_volume() <= DB_MUTED; }

  static std::filesystem::path file_path();

  engine::Signal<std::string, std::string> settings_changed;

 private:
  void choose_language(const std::string& system_locale);
  // Brings the kept copies of the hit-time settings up to the values held.
  void refresh_hit_settings();

  // section -> key -> value, in the order the settings file lists them.
  engine::Value values_;
  bool file_writes_ = true;
  bool floating_text_ = true;
  bool reduce_flashing_ = false;
};

}  // namespace game
