#pragma once
// A walled arena for seeing the ultimate and guard spells without the game scene: the
// mage stands among training targets with a shield raised, fires absolute chaos (its
// aura, border and cooldown-free volleys) and then dashes off along a wall, leaving its
// ghosts. Registered as the scene "ultimates_test_scene"; run on its own it brings up
// the game's objects itself. Unless told otherwise it freezes the game a moment into
// the dash, so that a screenshot taken later shows all three at once.

#include "engine/core/node2d.h"

namespace game {

class Player;

class UltimatesTestScene : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "ultimates_test_scene";
  // Seconds from the start.
  static constexpr double CHAOS_AT = 0.4;
  static constexpr double DASH_AT = 1.0;
  static constexpr double FREEZE_AT = 1.3;

  UltimatesTestScene();

  Player* player;
  engine::Node2D* entity_container;
  bool freeze = true;

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  // Charged at once, so the scene shows its spells without waiting out cooldowns.
  void make_ready(const char* spell_id);
  void cast(const char* spell_id);

  double time_ = 0.0;
  int step_ = 0;
};

}  // namespace game
