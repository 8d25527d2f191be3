#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/value_json.h"

namespace game {

class DataFormatter;

// Common shape of SpellData, ItemData and ConsumableData: a private deep copy of one
// content record (or modifier dictionary) whose keys read and write as fields, with
// levelling through the record's `upgrades` list. Held by shared_ptr: the catalogue
// lists, the player and Stats share records.
class DataRecord {
 public:
  enum class WriteRule {
    ANY_KEY,       // writes add keys the record did not have
    PRESENT_KEYS,  // writes to keys the record lacks are refused
  };

  DataRecord(engine::Value data, WriteRule rule);
  virtual ~DataRecord();
  DataRecord(const DataRecord&) = delete;
  DataRecord& operator=(const DataRecord&) = delete;

  const engine::Value& data() const { return data_; }

  // The value under `key`, or null when absent.
  const engine::Value& get(std::string_view key) const;
  // Present with a value that is not null (false and 0 count as present).
  bool has(std::string_view key) const;
  // Stores under the class's write rule; false, with "Unknown record field: " logged,
  // when refused.
  bool set(std::string_view key, engine::Value value);

  // Typed reads of common fields.
  std::string id() const;
  int level() const;
  double number(std::string_view key, double fallback = 0.0) const;
  std::string text(std::string_view key) const;
  // The `upgrades` list, or an empty list.
  const engine::Value& upgrades() const;
  // The partial record that makes the next level, or null at the top level.
  const engine::Value& next_upgrade() const;

  // While level - 1 is below the number of upgrade entries.
  bool has_upgrade() const;
  // Writes entries 0 .. next_level - 2 in order and sets `level`; nothing happens
  // when there is no entry for next_level. No level means level + 1.
  void upgrade(std::optional<int> next_level = std::nullopt);

  // Adds this record's modifier values to a target (see FP::apply_modifiers).
  void apply_modifiers(engine::Value& target, std::span<const std::string_view> modifier_key) const;
  void apply_modifiers(engine::Object& target, std::span<const std::string_view> modifier_key) const;

  // A new record of the same class over a fresh copy of `data`.
  virtual std::shared_ptr<DataRecord> duplicate() const = 0;
  virtual std::string format_description(const DataFormatter& formatter) const = 0;

 protected:
  engine::Value data_;

 private:
  WriteRule rule_;
};

}  // namespace game
