/*
 * Gives item records their player-facing texts by filling one translated description with values
 * prepared by the DataFormatter. The current and next-level texts share that description and
 * differ only in the record supplying the values.
 */
#include "src/classes/item_data.h"

#include "src/classes/data_formatter.h"
#include "src/classes/formatter.h"

namespace game {

ItemData::ItemData(engine::Value data) : DataRecord(std::move(data), WriteRule::PRESENT_KEYS) {}

std::shared_ptr<DataRecord> ItemData::duplicate() const {
  return std::make_shared<ItemData>(data_);
}

std::string ItemData::format_description(const DataFormatter& formatter) const {
  return Formatter::fill(text("description"), formatter.it_data(data_, true));
}

std::string ItemData::format_toast_used(const DataFormatter& formatter) const {
  return format_description(formatter);
}

std::string ItemData::format_upgrade_info(const DataFormatter& formatter) const {
  const engine::Value& entry = next_upgrade();
  // The description key comes from the record itself, since the entry is a partial record.
  return entry.is_object() ? Formatter::fill(text("description"), formatter.it_data(entry, true))
                           : std::string();
}

}  // namespace game
