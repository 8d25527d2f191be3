#pragma once
// The frenzy ultimate: once fired, the player's attack speed rises by the record's
// `attack_speed` and every other spell loses its cooldown for `duration` seconds,
// shown by a violet aura and border on the mage. Its own cooldown ignores the frenzy
// (it would otherwise be ready again the moment it ends).

#include "src/player/base_caster.h"

namespace game {

class ChaosAura;

class AbsoluteChaosCaster : public BaseCaster {
 public:
  static constexpr const char* MODIFIER_ID = "absolute_chaos";

  AbsoluteChaosCaster();

  // Only the cooldown, less the player's cooldown reduction.
  void sync_stats_update() override;

 protected:
  void _process(double delta) override;
  void _start_effect() override;
  void _end_effect() override;

 private:
  engine::Handle<ChaosAura> aura_;
};

}  // namespace game
