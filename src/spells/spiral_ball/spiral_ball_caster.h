#pragma once
// Once charged, sends its whole volley of spiral balls out at once, spread evenly around
// the mage from a random direction; charging starts again only when every ball of the
// volley is gone. The volley size is read at the first frame and at every new volley,
// so a level gained meanwhile counts from the next one.

#include "src/player/base_caster.h"

namespace game {

class SpiralBall;

class SpiralBallCaster : public BaseCaster {
 public:
  SpiralBallCaster();

  // Balls still orbiting.
  int projectiles_live = 0;
  // The volley size.
  int max_projectiles = 0;

 protected:
  void _ready() override;
  void _process(double delta) override;
  void _fire(double delta) override;

 private:
  void launch(SpiralBall& ball, float rotation);
};

}  // namespace game
