#pragma once
// Holds a screen's place in the HUD until the screen's own scene is registered: a
// hidden popup whose opening does only what the HUD gives it to do (nothing, or the
// quit popup's quitting at once).

#include <functional>
#include <string>

#include "engine/ui/popup.h"
#include "src/hud/hud_screen.h"

namespace game {

class StandInScreen : public engine::ui::Popup, public HudScreen, public WaveCompletedScreen {
 public:
  explicit StandInScreen(std::string name, std::function<void()> on_open = {});

  void open() override;
  void open(int wave_index) override;

 private:
  std::function<void()> on_open_;
};

}  // namespace game
