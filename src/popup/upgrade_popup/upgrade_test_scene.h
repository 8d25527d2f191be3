#pragma once
// A developer scene that opens the upgrade screen over a run in progress: the arena,
// the mage with points and coins to spend, two spells (one raised), two items and a
// timed consumable in effect, and the HUD, whose screen opens on the spells tab one
// frame in. Registered as "upgrade_test_scene"; its screenshot test and `game --scene
// upgrade_test_scene` use it.

#include "engine/core/node2d.h"

namespace game {

class Hud;
class Player;

class UpgradeTestScene : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "upgrade_test_scene";
  static constexpr int UPGRADE_POINTS = 25;
  static constexpr int COINS = 140;

  UpgradeTestScene();

  Hud* get_hud() const { return hud_; }
  Player* get_player() const { return player_; }

 protected:
  void _ready() override;

 private:
  void fill();

  Hud* hud_;
  Player* player_;
};

}  // namespace game
