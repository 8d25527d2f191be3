/*
 * Both ways of opening end in the same optional callback; the wave index is dropped and nothing is
 * shown.
 */
#include "src/hud/stand_in_screen.h"

namespace game {

StandInScreen::StandInScreen(std::string name, std::function<void()> on_open)
    : engine::ui::Popup(std::move(name)), on_open_(std::move(on_open)) {}

void StandInScreen::open() {
  if (on_open_) on_open_();
}

void StandInScreen::open(int /*wave_index*/) {
  open();
}

}  // namespace game
