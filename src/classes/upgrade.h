#pragma once

#include "engine/core/value.h"
#include "src/classes/data_record.h"

namespace game {

// Stateless levelling of anything with `level` and `upgrades`, a plain dictionary
// or a data record. Entry i of `upgrades` holds the fields of level i + 2.
class Upgrade {
 public:
  Upgrade() = delete;

  // While level - 1 is below the number of entries.
  static bool has_upgrade(const engine::Value& record);
  static bool has_upgrade(const DataRecord& record);

  // Writes the single entry of `level` (2 or more) and sets `level`; false, with
  // nothing changed, when there is no such entry.
  static bool apply(engine::Value& record, int level);
  static bool apply(DataRecord& record, int level);
};

}  // namespace game
