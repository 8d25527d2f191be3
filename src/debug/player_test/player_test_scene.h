#pragma once
// A walled arena for seeing the player's half of the combat without the game scene:
// the mage walks a scripted square while all five projectile spells cast themselves at
// training targets. Registered as the scene "player_test_scene"; run on its own it
// brings up the game's objects itself. Once all five spells are in flight together it
// announces it and, unless told otherwise, freezes the game so that a screenshot taken
// later shows them.

#include "engine/core/node2d.h"
#include "engine/core/signal.h"

namespace game {

class Player;

class PlayerTestScene : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "player_test_scene";

  PlayerTestScene();

  Player* player;
  engine::Node2D* entity_container;

  bool freeze_when_all_in_flight = true;
  // Once, the first frame a node of each of the five spells flies.
  engine::Signal<> all_in_flight;
  // Which of light, fire, ice, cold bolt and spiral balls fly now, as bits 0 to 4.
  int spells_in_flight() const;

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  void walk(double time);

  double time_ = 0.0;
  int walk_leg_ = -1;
  bool announced_ = false;
};

}  // namespace game
