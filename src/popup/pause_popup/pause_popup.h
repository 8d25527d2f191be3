#pragma once
// The pause screen, a child of the HUD: while it is open the game is paused and the
// music muted. Resume (or "ui_cancel", or the "pause" action again) hides it, which
// ends the pause and gives the music its mute back from the settings; the settings
// and help screens open over it, and the game stays paused and muted while they are
// open; menu asks whether to leave the run (what was won since the last saved wave is
// lost) and, if so, leaves it for the menu screen.

#include "engine/audio/audio_player.h"
#include "engine/input/input_event.h"
#include "src/hud/hud_screen.h"
#include "src/popup/pause_popup/framed_screen.h"

namespace game {

class HelpPopup;
class LeaveRunPopup;

class PausePopup : public FramedScreen, public HudScreen {
 public:
  static constexpr const char* SCENE = "src/popup/pause_popup/pause_popup";
  static constexpr const char* SETTINGS_POPUP_SCENE = "src/popup/settings_popup/settings_popup";

  PausePopup();

  // Shows the screen one frame later (so that the press that opened it is spent),
  // pauses the game and mutes the music.
  void open() override;
  void _on_resume_button_pressed() { hide(); }
  void _on_menu_button_pressed();
  void _on_settings_button_pressed();
  void _on_help_button_pressed();

  // Whether hiding the screen ends the pause: false while the settings screen is open
  // over it.
  bool allow_close = true;

  // The settings screen (a stand-in until its scene is registered).
  engine::ui::Control* get_settings_popup() const { return settings_popup_; }
  HelpPopup* get_help_popup() const { return help_popup_; }
  LeaveRunPopup* get_leave_run_popup() const { return leave_run_popup_; }

 protected:
  void _ready() override;
  void _exit_tree() override;
  void _visibility_changed() override;

 private:
  void _on_settings_popup_hidden();
  void _on_unhandled_input(const engine::InputEvent& event);
  void leave_run();

  engine::ui::Control* settings_popup_;
  HelpPopup* help_popup_;
  LeaveRunPopup* leave_run_popup_;
  engine::AudioPlayer* sfx_open_;
  engine::AudioPlayer* sfx_close_;
  engine::ScopedConnection input_connection_;
};

}  // namespace game
