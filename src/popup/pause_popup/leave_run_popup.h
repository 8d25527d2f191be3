#pragma once
// Asks before the pause screen's menu button leaves a run: the run is saved at the
// start of a wave, so what was won since then is lost; it says which wave. It stands
// over the pause screen, which keeps the game paused; stay (or "ui_cancel") hides it,
// leave calls `on_leave`.

#include <functional>

#include "src/popup/pause_popup/framed_screen.h"

namespace game {

class LeaveRunPopup : public FramedScreen {
 public:
  LeaveRunPopup();

  // Shows the question with the focus on stay, the safe answer.
  void open();
  void _on_stay_button_pressed() { hide(); }
  void _on_leave_button_pressed();

  std::function<void()> on_leave;

  engine::ui::Label* get_text() const { return text_; }
  // The wave a continued run starts at (counted from 1): the one after the last cleared.
  static int saved_wave();

 protected:
  void _apply_language() override;

 private:
  engine::ui::Label* text_;
};

}  // namespace game
