/*
 * Adds stacking and player-facing texts to a data record. can_stack guards apply_stack, which
 * raises the stack count and adds the incoming modifiers into the record's own data. The
 * description and the toast are then filled from that same data, so they show the summed values.
 */
#include "src/classes/consumable_data.h"

#include "engine/i18n/translation.h"
#include "src/classes/data_formatter.h"
#include "src/classes/formatter.h"
#include "src/classes/fp.h"

namespace game {

ConsumableData::ConsumableData(engine::Value data) : DataRecord(std::move(data), WriteRule::PRESENT_KEYS) {}

// A missing or non-boolean `stack` counts as false. The count starts at 1, so a `stack_max` of 3
// allows two more stacks.
bool ConsumableData::can_stack() const {
  bool stack = get("stack").is_boolean() && get("stack").get<bool>();
  if (!stack) return false;
  if (!has("stack_max")) return true;
  return current_stack_length_ < number("stack_max");
}

void ConsumableData::apply_stack(const engine::Value& stack_data,
                                 std::span<const std::string_view> modifier_key) {
  if (!can_stack()) return;
  // Counted before the data is looked at, so a stack without usable modifiers still uses up a
  // place.
  ++current_stack_length_;
  if (!stack_data.is_object()) return;
  for (std::string_view key : modifier_key) {
    auto added = stack_data.find(key);
    auto own = data_.find(key);
    if (added == stack_data.end() || own == data_.end()) continue;
    double amount = added->is_string() ? FP::number_in_text(added->get_ref<const std::string&>())
                                       : engine::value_number(*added);
    if (own->is_string()) {
      const auto& text = own->get_ref<const std::string&>();
      // The sum is a bare number, so the percent sign is noted from the record's own text and put
      // back: "10%" plus 5 gives "15%".
      bool percent = !text.empty() && text.back() == '%';
      *own = Formatter::number_text(FP::number_in_text(text) + amount) + (percent ? "%" : "");
    } else {
      *own = engine::value_number(*own) + amount;
    }
  }
}

// Copies data_ as it stands, with the amounts already stacked into it; only the count starts over.
std::shared_ptr<DataRecord> ConsumableData::duplicate() const {
  return std::make_shared<ConsumableData>(data_);
}

std::string ConsumableData::format_description(const DataFormatter& formatter) const {
  engine::Value options = {{"ignore_sign", {"modifier_duration"}}};
  std::string out = Formatter::fill(text("description"), formatter.it_data(data_, true, options));
  if (has("stack_max")) {
    std::string stack_max = Formatter::value_text(get("stack_max"));
    std::optional<int> active = formatter.player_active_stack(id());
    // With two active stacks of five this reads "2/5", and without an active copy just "5".
    std::string count = active ? std::to_string(*active) + "/" + stack_max : stack_max;
    out += "\n\n" + engine::tr("MAX_STACK") + ": [color=green]" + count + "[/color]";
  }
  return out;
}

std::string ConsumableData::format_toast_used(const DataFormatter& formatter) const {
  return Formatter::fill(text("toast_used"), formatter.it_data(data_, true));
}

}  // namespace game
