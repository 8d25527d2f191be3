#pragma once
// What a drop hands its reward to when the body it touches takes rewards: the mage.
// The player character derives from it.

#include <memory>

namespace game {

class ConsumableData;
class Stats;

class DropTaker {
 public:
  virtual ~DropTaker() = default;

  // Its collect_coin_factor scales the coins of a coin drop.
  virtual Stats* get_stats() const = 0;
  // Whole coins (fractions are cut off); announces the amount gained.
  virtual void add_coins(double amount) = 0;
  virtual void add_consumable(const std::shared_ptr<ConsumableData>& data) = 0;
};

}  // namespace game
