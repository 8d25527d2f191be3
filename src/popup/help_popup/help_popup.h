#pragma once
// The help page: how to move, what the spells and the ultimate do, how to upgrade and
// pause, and how waves are saved, with a back button. Opened from the menu screen and
// from the pause screen, over which it stands; back (or "ui_cancel") hides it.

#include <array>

#include "src/hud/hud_screen.h"
#include "src/popup/pause_popup/framed_screen.h"

namespace game {

class HelpPopup : public FramedScreen, public HudScreen {
 public:
  static constexpr const char* SCENE = "src/popup/help_popup/help_popup";
  // Each line of the page: its caption and its text (translation keys), and the action
  // whose bound keys and joypad button the text names ("move": the four walking ones).
  struct Line {
    const char* caption;
    const char* text;
    const char* action;
  };
  static constexpr std::array<Line, 6> LINES{{
      {"HELP_MOVE_CAPTION", "HELP_MOVE", "move"},
      {"HELP_SPELLS_CAPTION", "HELP_SPELLS", nullptr},
      {"HELP_ULTIMATE_CAPTION", "HELP_ULTIMATE", "cast_ultimate"},
      {"HELP_UPGRADE_CAPTION", "HELP_UPGRADE", "ui_open_upgrade"},
      {"HELP_WAVES_CAPTION", "HELP_WAVES", nullptr},
      {"HELP_PAUSE_CAPTION", "HELP_PAUSE", "pause"},
  }};

  HelpPopup();

  // Shows the page with the focus on back.
  void open() override;
  void _on_back_button_pressed() { hide(); }
  // The texts of LINES, in order.
  const std::array<engine::ui::Label*, LINES.size()>& get_texts() const { return texts_; }

 protected:
  void _place(bool portrait) override;
  void _ready() override;
  void _apply_language() override;

 private:
  // Caption beside its text in landscape, above it in portrait.
  std::array<engine::ui::BoxContainer*, LINES.size()> rows_{};
  std::array<engine::ui::Label*, LINES.size()> captions_{};
  std::array<engine::ui::Label*, LINES.size()> texts_{};
};

}  // namespace game
