#pragma once

#include "src/classes/data_record.h"

namespace game {

// A spell's record: any key can be written (casters keep their own tuning in it);
// its info lines list the current values and the changes of the next level.
class SpellData : public DataRecord {
 public:
  explicit SpellData(engine::Value data);

  std::shared_ptr<DataRecord> duplicate() const override;
  // The translated description, placeholders left as written.
  std::string format_description(const DataFormatter& formatter) const override;
  // One line per shown field of the record, in the record's key order.
  std::string format_info(const DataFormatter& formatter) const;
  // The same lines over the next level's entry; "" at the top level.
  std::string format_upgrade_info(const DataFormatter& formatter) const;

 private:
  std::string info_lines(const DataFormatter& formatter, const engine::Value& fields) const;
};

}  // namespace game
