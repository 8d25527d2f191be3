#pragma once
// Asks before the program ends when the window is closed during a run (the HUD opens
// it, in its front layer). It pauses the game while it asks; confirm ends the program,
// cancel (or "ui_cancel") hides it and gives back the pause state it found, so a game
// that another screen had paused stays paused.

#include "src/hud/hud_screen.h"
#include "src/popup/pause_popup/framed_screen.h"

namespace game {

class QuitPopup : public FramedScreen, public HudScreen {
 public:
  static constexpr const char* SCENE = "src/popup/quit_popup/quit_popup";

  QuitPopup();

  void open() override;
  void _on_confirm_button_pressed();
  void _on_cancel_button_pressed() { hide(); }

  // Whether the game was already paused when the popup opened.
  bool paused = false;

 protected:
  void _visibility_changed() override;
  void _apply_language() override;

 private:
  engine::ui::Label* text_;
};

}  // namespace game
