#pragma once
// Proximity mines: one mine a volley, thrown from the mage to a random point in range
// (inside the map or not). The shot never fails.

#include "src/player/base_caster.h"

namespace game {

class ProximityMinesCaster : public BaseCaster {
 public:
  ProximityMinesCaster();

 protected:
  void _process(double delta) override;
  // One mine, whatever the record says.
  int volley_size() const override { return 1; }
  bool _shoot() override;
};

}  // namespace game
