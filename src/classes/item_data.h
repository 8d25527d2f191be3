#pragma once

#include "src/classes/data_record.h"

namespace game {

// An item's record, and the wrapper Stats puts around a plain modifier dictionary:
// only keys the record already has can be written, so item content carries every
// field its upgrade entries change.
class ItemData : public DataRecord {
 public:
  explicit ItemData(engine::Value data);

  std::shared_ptr<DataRecord> duplicate() const override;
  // The translated description filled with the record's signed, coloured values.
  std::string format_description(const DataFormatter& formatter) const override;
  // Items announce a purchase with their description.
  std::string format_toast_used(const DataFormatter& formatter) const;
  // The description filled from the next level's entry; "" at the top level.
  std::string format_upgrade_info(const DataFormatter& formatter) const;
};

}  // namespace game
