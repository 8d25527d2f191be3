#pragma once
// The scene the program opens on: the title and the menu over a view of the meadow
// that drifts slowly toward the pointer. It leads to the new game, continue, records,
// settings and help screens, to quitting and, in developer builds, to the wave editor and the
// console (backslash). It shows toasts in a container of its own, hides "continue"
// when no run is saved and "quit" where the platform cannot quit, and makes the joypad
// the player touches the player's joypad.

#include <memory>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/core/node2d.h"
#include "engine/core/signal.h"
#include "engine/input/input_event.h"
#include "engine/math/vec2.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "src/components/buttons/book_button.h"
#include "src/components/buttons/book_button_container.h"

namespace game {

class GameMap;
class NewGamePopup;
class ContinuePopup;

class MenuScreen : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "src/screens/menu/menu_screen";
  static constexpr const char* MAP = "src/maps/map_1";
  static constexpr const char* SETTINGS_POPUP_SCENE = "src/popup/settings_popup/settings_popup";
  static constexpr const char* HELP_POPUP_SCENE = "src/popup/help_popup/help_popup";
  static constexpr const char* EDITOR_POPUP_SCENE = "src/debug/popup/editor/editor_popup";
  static constexpr const char* DEBUG_CONSOLE_SCENE = "src/debug/popup/debug_console/debug_console_popup";
  static constexpr const char* TITLE_PICTURE = "assets/ui/menu/title.png";
  // Under the content root; loops while the menu is open.
  static constexpr const char* MUSIC = "assets/music/menu_theme.ogg";
  static constexpr float CAMERA_MARGIN = -30.0f;
  static constexpr float camera_max_speed = 12.0f;

  MenuScreen();

  engine::Vec2 camera_velocity;

  void _on_play_button_pressed();
  void _on_continue_button_pressed();
  void _on_records_button_pressed();
  void _on_settings_button_pressed();
  void _on_help_button_pressed();
  void _on_quit_button_pressed();
  void _on_editor_button_pressed();

  GameMap* get_map() const { return map_; }
  engine::Camera2D* get_camera() const { return camera_; }
  BookButtonContainer* get_button_container() const { return button_container_; }
  BookButton* get_button(const std::string& name) const;
  engine::ui::Label* get_version_label() const { return version_label_; }
  engine::AudioPlayer* get_music_player() const { return music_player_; }
  NewGamePopup* get_new_game_popup() const { return new_game_popup_; }
  ContinuePopup* get_continue_popup() const { return continue_popup_; }
  engine::ui::Control* get_popup(const std::string& name) const;
  // The screen to open as soon as the menu is ready (the records after a replay watched).
  void open_at_ready(std::string screen) { screen_at_ready_ = std::move(screen); }

 protected:
  void _ready() override;
  void _exit_tree() override;
  void _process(double delta) override;

 private:
  void build_interface();
  // The registered screen at `scene`, or a stand-in that holds its place.
  void add_screen(const char* scene, const char* name);
  BookButton* add_menu_button(const char* name, const char* label_key, void (MenuScreen::*handler)());
  void open_screen(const std::string& name);
  void apply_language();
  void _on_settings_changed(std::string category, std::string key);
  void _on_input_event(const engine::InputEvent& event);

  std::shared_ptr<engine::ui::Theme> theme_;
  GameMap* map_ = nullptr;
  engine::Camera2D* camera_ = nullptr;
  engine::CanvasLayer* hud_ = nullptr;
  engine::ui::Control* control_ = nullptr;
  BookButtonContainer* button_container_ = nullptr;
  engine::ui::Label* version_label_ = nullptr;
  engine::ui::Control* toast_container_ = nullptr;
  NewGamePopup* new_game_popup_ = nullptr;
  ContinuePopup* continue_popup_ = nullptr;
  engine::AudioPlayer* music_player_ = nullptr;
  engine::ScopedConnection input_connection_;
  std::string screen_at_ready_;
};

}  // namespace game
