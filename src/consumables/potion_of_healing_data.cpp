/*
 * Raises `current_health` by the player's healing effectiveness in a copy of the record and fills
 * both texts from that copy, so the record keeps its base value.
 */
#include "src/consumables/potion_of_healing_data.h"

#include "src/classes/data_formatter.h"
#include "src/classes/formatter.h"

namespace game {

PotionOfHealingData::PotionOfHealingData(engine::Value data) : ConsumableData(std::move(data)) {}

std::shared_ptr<DataRecord> PotionOfHealingData::duplicate() const {
  return std::make_shared<PotionOfHealingData>(data_);
}

std::string PotionOfHealingData::format_description(const DataFormatter& formatter) const {
  return Formatter::fill(text("description"), formatter.it_data(effective_values(formatter), true));
}

std::string PotionOfHealingData::format_toast_used(const DataFormatter& formatter) const {
  return Formatter::fill(text("toast_used"), formatter.it_data(effective_values(formatter), true));
}

engine::Value PotionOfHealingData::effective_values(const DataFormatter& formatter) const {
  engine::Value values = data_;
  double health = number("current_health");
  double effectiveness =
      engine::value_number(formatter.player_stats().value("healing_effectiveness", engine::Value(0)));
  // A health of 20 with an effectiveness of 0.5 shows as 30; a missing stat counts as 0 and leaves
  // 20.
  values["current_health"] = health + health * effectiveness;
  return values;
}

}  // namespace game
