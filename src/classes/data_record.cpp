/*
 * Wraps a JSON object as a record with tolerant reads, guarded writes and level upgrades. Reads go
 * through get(), which answers null for a missing key, and the typed readers turn that into a
 * fallback. Writes made through set() obey the record's write rule, including those made by
 * upgrade(). Subclasses can reach data_ directly and so bypass that rule.
 */
#include "src/classes/data_record.h"

#include "engine/core/log.h"
#include "src/classes/fp.h"
#include "src/classes/upgrade.h"

namespace game {
namespace {

// get() returns a reference, so the answer for a missing key has to outlive the call; a static
// value does.
const engine::Value& null_value() {
  static const engine::Value null;
  return null;
}

const engine::Value& empty_list() {
  static const engine::Value list = engine::Value::array();
  return list;
}

}  // namespace

DataRecord::DataRecord(engine::Value data, WriteRule rule) : data_(std::move(data)), rule_(rule) {
  // data_ is an object from here on, which the key lookups rely on.
  if (!data_.is_object()) data_ = engine::Value::object();
}

DataRecord::~DataRecord() = default;

const engine::Value& DataRecord::get(std::string_view key) const {
  auto it = data_.find(key);
  return it == data_.end() ? null_value() : *it;
}

// A key stored with null counts as absent here, yet set() treats it as present and may write it.
bool DataRecord::has(std::string_view key) const {
  return !get(key).is_null();
}

bool DataRecord::set(std::string_view key, engine::Value value) {
  auto it = data_.find(key);
  if (it != data_.end()) {
    *it = std::move(value);
    return true;
  }
  if (rule_ == WriteRule::PRESENT_KEYS) {
    engine::log_error("Unknown record field: " + std::string(key) + " (" + id() + ")");
    return false;
  }
  data_[std::string(key)] = std::move(value);
  return true;
}

std::string DataRecord::id() const {
  return text("id");
}

int DataRecord::level() const {
  return int(number("level", 1.0));
}

double DataRecord::number(std::string_view key, double fallback) const {
  return engine::value_number(get(key), fallback);
}

std::string DataRecord::text(std::string_view key) const {
  const engine::Value& v = get(key);
  return v.is_string() ? v.get<std::string>() : std::string();
}

const engine::Value& DataRecord::upgrades() const {
  const engine::Value& list = get("upgrades");
  return list.is_array() ? list : empty_list();
}

const engine::Value& DataRecord::next_upgrade() const {
  // Entry 0 leads from level 1 to level 2, so the current level minus one is the next entry. A
  // level below 1 gives null.
  int index = level() - 1;
  return index >= 0 && has_upgrade() ? upgrades()[size_t(index)] : null_value();
}

bool DataRecord::has_upgrade() const {
  return Upgrade::has_upgrade(data_);
}

// Replays the entries from the first up to the target level, later ones overwriting earlier ones.
// Target 3 gives last = 1, so entries 0 and 1 are written and level becomes 3. If the list is too
// short for the target, nothing changes. The level is written last, so a "level" inside an entry
// does not win.
void DataRecord::upgrade(std::optional<int> next_level) {
  int target = next_level.value_or(level() + 1);
  int last = target - 2;
  if (last >= int(upgrades().size())) return;
  // Copy first: writing an entry may replace the `upgrades` list itself.
  engine::Value entries = upgrades();
  for (int i = 0; i <= last; ++i) {
    if (!entries[size_t(i)].is_object()) continue;
    for (const auto& [key, value] : entries[size_t(i)].items()) set(key, value);
  }
  set("level", target);
}

void DataRecord::apply_modifiers(engine::Value& target,
                                 std::span<const std::string_view> modifier_key) const {
  FP::apply_modifiers(target, data_, modifier_key);
}

void DataRecord::apply_modifiers(engine::Object& target,
                                 std::span<const std::string_view> modifier_key) const {
  FP::apply_modifiers(target, data_, modifier_key);
}

}  // namespace game
