#pragma once
// A developer scene for the chest screen: the mage in the walled arena with the HUD,
// two spells and two items learned, and a chest taken every time the screen has
// closed (the first one at once). Registered as "chest_test_scene":
// `game --headless --scene chest_test_scene --screenshot /tmp/c.png --frames 90`
// shows the reel rolling, 160 frames the reward found.

#include "engine/core/node2d.h"

namespace game {

class Hud;
class Player;

class ChestTestScene : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "chest_test_scene";
  // From a closed screen to the next chest.
  static constexpr double NEXT_CHEST_DELAY = 0.8;

  ChestTestScene();

  Hud* get_hud() const { return hud_; }
  Player* get_player() const { return player_; }

 protected:
  void _ready() override;

 private:
  void _on_chest_popup_hidden();

  Hud* hud_;
  Player* player_;
};

}  // namespace game
