#pragma once
// Arc lightning: each shot sends an arc from the mage to the nearest enemy in range,
// and every arc that strikes sends the next one to the nearest enemy within 120
// pixels of the one struck that the chain has not touched yet, until the chain has
// made its `bounces` jumps or finds nobody. The chain counter is shared by every arc
// of the caster; a volley ends once its shots are out and the counter has run up, and
// an arc still on its way then starts a fresh chain.

#include <vector>

#include "src/player/base_caster.h"

namespace game {

class ArcLightningCaster : public BaseCaster {
 public:
  // How far an arc jumps from the enemy it struck.
  static constexpr double BOUNCE_DISTANCE = 120.0;

  ArcLightningCaster();

  // Strikes of the current chain; past the record's `bounces` the chain is over.
  int bounces = 0;
  // Enemies already struck or aimed at in the current chain.
  std::vector<engine::Handle<engine::Node2D>> bounced_targets;

  // Called by an arc at the moment it strikes `struck` (null when it is gone).
  void bounce(engine::Handle<engine::Node2D> struck);

 protected:
  void _process(double delta) override;
  void _fire(double delta) override;
  bool _shoot() override;

 private:
  int chain_bounces() const;
  void launch(engine::Node2D& from, engine::Node2D& to);
};

}  // namespace game
