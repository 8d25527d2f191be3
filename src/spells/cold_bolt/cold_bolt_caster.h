#pragma once
// Drops one cold bolt per shot onto the nearest enemy in range (kept for the volley),
// from the top edge of the view, 50 pixels to the side of the enemy away from the mage.

#include "src/player/base_caster.h"

namespace game {

class ColdBoltCaster : public BaseCaster {
 public:
  ColdBoltCaster();

  // Where a bolt aimed at `target` sets off, for a mage at `player` with this view height.
  static engine::Vec2 start_point(engine::Vec2 target, engine::Vec2 player, float view_height);

 protected:
  void _process(double delta) override;
  void _find_target() override;
  bool _shoot() override;
};

}  // namespace game
