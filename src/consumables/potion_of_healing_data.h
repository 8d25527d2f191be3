#pragma once

#include "src/classes/consumable_data.h"

namespace game {

// The healing potion: its texts show the healing the player really gets, raised by
// the player's healing effectiveness, the same rule Stats heals with.
class PotionOfHealingData : public ConsumableData {
 public:
  explicit PotionOfHealingData(engine::Value data);

  std::shared_ptr<DataRecord> duplicate() const override;
  // The description with the effective healing; no stack line.
  std::string format_description(const DataFormatter& formatter) const override;
  std::string format_toast_used(const DataFormatter& formatter) const override;

 private:
  engine::Value effective_values(const DataFormatter& formatter) const;
};

}  // namespace game
