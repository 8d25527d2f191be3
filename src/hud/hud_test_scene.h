#pragma once
// A developer scene that shows the HUD filled as in the middle of a run: the game
// scene's containers with a stand-in player, three autocast spells and a ready
// ultimate, five items, two timed consumables and two toasts. Registered as
// "hud_test_scene"; the HUD's screenshot test and `game --scene hud_test_scene` use it.

#include "engine/core/node.h"

namespace game {

class Hud;
class HudTestPlayer;

class HudTestScene : public engine::Node {
 public:
  static constexpr const char* SCENE = "hud_test_scene";

  HudTestScene();

  Hud* get_hud() const { return hud_; }
  HudTestPlayer* get_player() const { return player_; }

 protected:
  void _ready() override;

 private:
  void fill();

  Hud* hud_;
  HudTestPlayer* player_;
};

}  // namespace game
