#pragma once
// A walled arena for seeing the strike and area spells without the game scene: the
// mage stands among training targets with the arc, the bolts, the crystal rain and the
// mines at their top levels. Registered as the scene "strike_test_scene"; run on its
// own it brings up the game's objects itself. Once an arc, a bolt in its flash, a falling
// crystal and a mine are all out together it announces it and, unless told otherwise, freezes
// the game so that a screenshot taken later shows them.

#include "engine/core/node2d.h"
#include "engine/core/signal.h"

namespace game {

class Player;

class StrikeTestScene : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "strike_test_scene";

  StrikeTestScene();

  Player* player;
  engine::Node2D* entity_container;

  bool freeze_when_all_out = true;
  // Once, the first frame all four kinds are out.
  engine::Signal<> all_out;
  // Which of arcs, bolts, falling crystals and mines are out now, as bits 0 to 3.
  int spells_out() const;

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  bool announced_ = false;
};

}  // namespace game
