#pragma once
// The settings screen, opened from the menu and from the pause screen: three tabs
// (general: particle effects, floating texts, fullscreen, the upgrade screen's
// automatic opening, the game speed, softer flashes, language; audio: music and sound volumes; controller:
// the player's joypad; controls: the keys and joypad buttons of every game action). Its controls take the
// stored settings when it starts; each change stores one setting and writes the settings file at once. Back
// only hides it. It always opens on the general tab with the focus on back; "ui_select_next" and
// "ui_select_prev" switch tabs without wrapping round.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/ui/box_container.h"
#include "engine/ui/check_button.h"
#include "engine/ui/label.h"
#include "engine/ui/option_button.h"
#include "engine/ui/popup.h"
#include "engine/ui/slider.h"
#include "src/components/buttons/book_button.h"
#include "src/core/settings.h"
#include "src/hud/hud_screen.h"
#include "src/popup/settings_popup/controls_tab.h"

namespace game {

class SettingsPopup : public engine::ui::Popup, public HudScreen {
 public:
  static constexpr const char* SCENE = "src/popup/settings_popup/settings_popup";
  enum TABS { GENERAL, AUDIO, CONTROLLER, CONTROLS };
  static constexpr int TAB_COUNT = 4;
  // The sliders' range in decibels; the lowest value mutes.
  static constexpr double VOLUME_MIN = Settings::VOLUME_MIN;
  static constexpr double VOLUME_MAX = Settings::VOLUME_MAX;
  static constexpr double VOLUME_STEP = 2.0;

  SettingsPopup();

  engine::Color tab_color = engine::Color::rgba8(0x3c, 0x2a, 0x48);
  engine::Color tab_active_color = engine::Color::rgba8(0x8a, 0x4e, 0x96);

  std::optional<TABS> current_tab;
  // Language codes, position i being entry i of the language list.
  std::vector<std::string> locales;
  // GUIDs of the listed joypads, in list order.
  std::vector<std::string> joypads;

  void open() override;
  void _set_active_tab(TABS tab);

  void _on_general_button_pressed();
  void _on_audio_button_pressed();
  void _on_controller_button_pressed();
  void _on_controls_button_pressed();
  void _on_back_button_pressed();

  void _on_music_control_value_changed(double value);
  void _on_sound_control_value_changed(double value);
  void _on_particle_effect_control_toggled(bool on);
  void _on_floating_text_control_toggled(bool on);
  void _on_fullscreen_control_toggled(bool on);
  void _on_auto_open_upgrade_popup_control_toggled(bool on);
  void _on_game_speed_control_item_selected(int index);
  void _on_reduce_flashing_control_toggled(bool on);
  void _on_language_control_item_selected(int index);
  void _on_controller_devices_control_item_selected(int index);

  BookButton* get_tab_button(TABS tab) const { return tab_buttons_[tab]; }
  engine::ui::Control* get_tab_container(TABS tab) const { return tab_containers_[tab]; }
  BookButton* get_back_button() const { return back_button_; }
  engine::ui::CheckButton* get_particle_effect_control() const { return particle_effect_; }
  engine::ui::CheckButton* get_floating_text_control() const { return floating_text_; }
  engine::ui::CheckButton* get_fullscreen_control() const { return fullscreen_; }
  engine::ui::CheckButton* get_auto_open_upgrade_popup_control() const { return auto_open_upgrade_popup_; }
  engine::ui::OptionButton* get_game_speed_control() const { return game_speed_; }
  engine::ui::CheckButton* get_reduce_flashing_control() const { return reduce_flashing_; }
  engine::ui::OptionButton* get_language_control() const { return language_; }
  engine::ui::HSlider* get_music_volume_control() const { return music_volume_; }
  engine::ui::HSlider* get_sfx_volume_control() const { return sfx_volume_; }
  engine::ui::OptionButton* get_controller_devices_control() const { return controller_devices_; }
  engine::ui::Label* get_empty_label() const { return empty_label_; }
  ControlsTab* get_controls_tab() const { return controls_tab_; }

 protected:
  void _ready() override;
  void _exit_tree() override;
  void _resized() override;

 private:
  void build_layout();
  void apply_language();
  void build_joypad_list();
  void fit_tabs();
  void fit_tab_labels();
  void fit_title();
  // The tab's first control takes the focus; its last one and back lead to each other.
  void focus_tab(TABS tab);
  void _on_joy_connection_changed(const engine::JoypadInfo& joypad, bool connected);
  void _on_unhandled_input(const engine::InputEvent& event);

  std::array<BookButton*, TAB_COUNT> tab_buttons_{};
  std::array<engine::ui::VBoxContainer*, TAB_COUNT> tab_containers_{};
  engine::ui::Label* title_ = nullptr;
  // Texts that follow the language: each label with its translation key.
  std::vector<std::pair<engine::ui::Label*, std::string>> captions_;
  engine::ui::CheckButton* particle_effect_ = nullptr;
  engine::ui::CheckButton* floating_text_ = nullptr;
  engine::ui::CheckButton* fullscreen_ = nullptr;
  engine::ui::CheckButton* auto_open_upgrade_popup_ = nullptr;
  engine::ui::OptionButton* game_speed_ = nullptr;
  engine::ui::CheckButton* reduce_flashing_ = nullptr;
  engine::ui::OptionButton* language_ = nullptr;
  engine::ui::HSlider* music_volume_ = nullptr;
  engine::ui::HSlider* sfx_volume_ = nullptr;
  engine::ui::OptionButton* controller_devices_ = nullptr;
  engine::ui::Label* empty_label_ = nullptr;
  ControlsTab* controls_tab_ = nullptr;
  BookButton* back_button_ = nullptr;
  engine::ScopedConnection joypad_connection_;
  engine::ScopedConnection input_connection_;
};

}  // namespace game
