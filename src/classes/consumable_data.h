#pragma once

#include <span>

#include "src/classes/data_record.h"

namespace game {

// A consumable's record: only keys it already has can be written. Timed consumables
// held by Stats stack through apply_stack up to `stack_max`.
class ConsumableData : public DataRecord {
 public:
  explicit ConsumableData(engine::Value data);

  int current_stack_length() const { return current_stack_length_; }

  // With `stack` true: always without `stack_max`, else while below it; false with
  // `stack` false.
  bool can_stack() const;
  // One stack more: every key of modifier_key that stack_data has is added onto this
  // record's value (texts stay texts, "10%" + "10%" = "20%"). Nothing at the limit.
  void apply_stack(const engine::Value& stack_data, std::span<const std::string_view> modifier_key);

  // A fresh copy with a stack length of 1.
  std::shared_ptr<DataRecord> duplicate() const override;
  // The description (duration unsigned), then the stack line when it has `stack_max`.
  std::string format_description(const DataFormatter& formatter) const override;
  virtual std::string format_toast_used(const DataFormatter& formatter) const;

 private:
  int current_stack_length_ = 1;
};

}  // namespace game
