#include "src/core/record_classes.h"

#include <map>

#include "src/classes/consumable_data.h"
#include "src/classes/item_data.h"
#include "src/classes/spell_data.h"
#include "src/consumables/potion_of_healing_data.h"

namespace game {
namespace {

template <class T>
RecordFactory factory_of() {
  return [](engine::Value data) { return std::make_shared<T>(std::move(data)); };
}

// Built on first use with the game's own classes, so no static registration order
// (or a linker dropping an unreferenced file) can lose them.
std::map<std::string, RecordFactory, std::less<>>& classes() {
  static std::map<std::string, RecordFactory, std::less<>> registry = {
      {std::string(SPELL_DATA_CLASS), factory_of<SpellData>()},
      {std::string(ITEM_DATA_CLASS), factory_of<ItemData>()},
      {std::string(CONSUMABLE_DATA_CLASS), factory_of<ConsumableData>()},
      {std::string(POTION_OF_HEALING_DATA_CLASS), factory_of<PotionOfHealingData>()},
  };
  return registry;
}

}  // namespace

void register_record_class(std::string path, RecordFactory factory) {
  classes()[std::move(path)] = std::move(factory);
}

bool has_record_class(std::string_view path) {
  return classes().find(path) != classes().end();
}

std::shared_ptr<DataRecord> create_record(std::string_view path, engine::Value data) {
  auto it = classes().find(path);
  return it == classes().end() ? nullptr : it->second(std::move(data));
}

}  // namespace game
