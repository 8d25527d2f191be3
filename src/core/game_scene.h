#pragma once
// Marks the scene of a run, so code below the game's main folder can tell it from the
// menu and the test scenes without knowing its class.

namespace game {

class GameScene {
 public:
  virtual ~GameScene() = default;
};

}  // namespace game
