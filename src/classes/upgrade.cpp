/*
 * Raises a record to a given level by writing that level's entry over it and then storing the
 * number. The dictionary form adds whatever keys the entry has, while the DataRecord form goes
 * through set and so obeys the record's write rule. Only one entry is written, so a caller
 * crossing several levels must apply them in order.
 */
#include "src/classes/upgrade.h"

namespace game {
namespace {

// The entry that makes `level`, or null.
const engine::Value* entry_for(const engine::Value& upgrades, int level) {
  // Level 1 is the record as it stands, so level 2 uses index 0; levels below 2 give a negative
  // index and null.
  int index = level - 2;
  if (!upgrades.is_array() || index < 0 || size_t(index) >= upgrades.size()) return nullptr;
  const engine::Value& entry = upgrades[size_t(index)];
  return entry.is_object() ? &entry : nullptr;
}

int level_of(const engine::Value& record) {
  auto it = record.find("level");
  return it == record.end() ? 1 : int(engine::value_number(*it, 1));
}

const engine::Value& upgrades_of(const engine::Value& record) {
  // A static null lets the function return a reference even when the key is missing.
  static const engine::Value none;
  auto it = record.find("upgrades");
  return it == record.end() ? none : *it;
}

}  // namespace

bool Upgrade::has_upgrade(const engine::Value& record) {
  if (!record.is_object()) return false;
  const engine::Value& upgrades = upgrades_of(record);
  size_t count = upgrades.is_array() ? upgrades.size() : 0;
  // With 3 entries, level 1 gives 0 < 3 and can rise; level 4 gives 3 < 3 and cannot.
  return level_of(record) - 1 < int(count);
}

bool Upgrade::has_upgrade(const DataRecord& record) {
  return has_upgrade(record.data());
}

bool Upgrade::apply(engine::Value& record, int level) {
  if (!record.is_object()) return false;
  const engine::Value* entry = entry_for(upgrades_of(record), level);
  if (!entry) return false;
  // The entry lives inside the record being written. Adding keys, or an entry that carries its own
  // `upgrades`, could move or destroy it mid-loop, so the loop runs over a copy.
  engine::Value copy = *entry;
  for (const auto& [key, value] : copy.items()) record[key] = value;
  // Written last, so it wins over a `level` key in the entry.
  record["level"] = level;
  return true;
}

bool Upgrade::apply(DataRecord& record, int level) {
  const engine::Value* entry = entry_for(record.upgrades(), level);
  if (!entry) return false;
  engine::Value copy = *entry;
  for (const auto& [key, value] : copy.items()) record.set(key, value);
  // set may refuse this or a field above; the result is still true, which means that the entry was
  // found.
  record.set("level", level);
  return true;
}

}  // namespace game
