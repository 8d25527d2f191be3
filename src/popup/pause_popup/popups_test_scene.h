#pragma once
// A developer scene that opens one of the run's small screens over a run in progress:
// the arena, the mage and the HUD, a wave spawner at wave 5 and a run log with spells,
// items and a second death, so the death summary shows every part. Registered as
// "popups_test_scene/<screen>" for each screen (pause, help, quit, dead, wave, and the
// settings screen over the pause screen, on its first tab and on its controls tab, and the
// death summary showing its charts) and as
// "popups_test_scene" (the pause screen); `game --scene popups_test_scene/dead` shows one.

#include <string>

#include "engine/core/node2d.h"

namespace game {

class Hud;

class PopupsTestScene : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "popups_test_scene";
  static constexpr const char* SCREENS[] = {"pause",       "help", "quit",     "dead",
                                            "dead_charts", "wave", "settings", "controls"};
  static constexpr int WAVE_INDEX = 4;

  explicit PopupsTestScene(std::string screen);

  Hud* get_hud() const { return hud_; }
  // Opens one of SCREENS; false for another name.
  bool open_screen(const std::string& screen);

 protected:
  void _ready() override;

 private:
  void fill_run_log();

  std::string screen_;
  Hud* hud_;
};

}  // namespace game
