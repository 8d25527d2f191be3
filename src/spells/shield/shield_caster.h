#pragma once
// Raises a barrier around the mage once charged, after the shot spacing and the spell's
// cast time. While a barrier stands the caster rests (its cooldown does not count);
// when the barrier breaks it starts charging again.

#include "src/player/base_caster.h"

namespace game {

class ShieldCaster : public BaseCaster {
 public:
  ShieldCaster();

  // A barrier of this caster stands.
  bool shield_alive = false;

 protected:
  void _process(double delta) override;
  double shot_delay() const override;
  // One barrier per charge.
  int volley_size() const override { return 1; }
  bool _shoot() override;
};

}  // namespace game
