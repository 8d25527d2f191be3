#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "src/classes/data_record.h"

namespace game {

// The data record classes that content names in its `class` field, by the path of
// their source without extension ("src/classes/spell_data"). The game's own classes
// are always there; further ones register at start-up.
using RecordFactory = std::function<std::shared_ptr<DataRecord>(engine::Value data)>;

inline constexpr std::string_view SPELL_DATA_CLASS = "src/classes/spell_data";
inline constexpr std::string_view ITEM_DATA_CLASS = "src/classes/item_data";
inline constexpr std::string_view CONSUMABLE_DATA_CLASS = "src/classes/consumable_data";
inline constexpr std::string_view POTION_OF_HEALING_DATA_CLASS = "src/consumables/potion_of_healing_data";

// A later registration under the same path replaces the earlier one.
void register_record_class(std::string path, RecordFactory factory);
bool has_record_class(std::string_view path);
// A new record of the class over `data`, or null when the class is unknown.
std::shared_ptr<DataRecord> create_record(std::string_view path, engine::Value data);

}  // namespace game
