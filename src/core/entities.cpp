/*
 * Turns the database's raw records into typed objects. The constructor builds three sorted
 * catalogues up front, while the create methods look up one record, copy it and build a new object
 * each time. Both paths end in make_record, which picks the class to build. Ids are brought to one
 * spelling by full_id before any lookup, so callers may pass either form.
 */
#include "src/core/entities.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "src/core/record_classes.h"

namespace game {
namespace {

// A record of class T over `record`: its own `class` when it names a T, else T.
template <class T>
std::shared_ptr<T> make_record(const engine::Value& record, std::string_view default_class) {
  // A `class` that is missing or is not a string counts as absent and gives the default.
  auto cls = record.find("class");
  std::string_view path = cls != record.end() && cls->is_string()
                              ? std::string_view(cls->get_ref<const std::string&>())
                              : default_class;
  // The cast gives null both when nothing was created and when the created object is not a T;
  // either case is logged and retried with the default class.
  auto made = std::dynamic_pointer_cast<T>(create_record(path, record));
  if (made) return made;
  engine::log_error("Invalid record class: " + std::string(path) + " (" + record.value("id", "") + ")");
  return std::dynamic_pointer_cast<T>(create_record(default_class, record));
}

template <class T>
std::vector<std::shared_ptr<T>> catalogue(std::vector<const engine::Value*> records,
                                          std::string_view default_class) {
  // The vector holds pointers and was passed by value, so sorting leaves the database's records
  // where they are. A record without `sort_order` counts as 0, and records with equal numbers keep
  // the order they came in.
  std::stable_sort(records.begin(), records.end(), [](const engine::Value* a, const engine::Value* b) {
    return engine::value_number(a->value("sort_order", engine::Value(0))) <
           engine::value_number(b->value("sort_order", engine::Value(0)));
  });
  std::vector<std::shared_ptr<T>> out;
  out.reserve(records.size());
  for (const engine::Value* record : records) out.push_back(make_record<T>(*record, default_class));
  return out;
}

template <class T>
std::shared_ptr<T> create(const Database& database, std::string_view id, std::string_view prefix,
                          std::string_view default_class) {
  std::optional<engine::Value> record = database.get_duplicate(Entities::full_id(id, prefix));
  return record ? make_record<T>(*record, default_class) : nullptr;
}

}  // namespace

Entities::Entities(const Database& database)
    : database_(database),
      spells_(catalogue<SpellData>(database.get_spells(), SPELL_DATA_CLASS)),
      items_(catalogue<ItemData>(database.get_items(), ITEM_DATA_CLASS)),
      consumables_(catalogue<ConsumableData>(database.get_consumables(), CONSUMABLE_DATA_CLASS)) {}

std::unique_ptr<engine::Node> Entities::create_caster(std::string_view spell_id) const {
  // Adding the prefix before cutting it makes both spellings agree: "light_ball" becomes
  // "spell_light_ball", then "light_ball" again. Calling short_id alone on "light_ball" would
  // leave "ball" and a wrong scene path.
  std::string id = short_id(full_id(spell_id, "spell_"));
  std::unique_ptr<engine::Node> caster = engine::instantiate_scene("src/spells/" + id + "/" + id + "_caster");
  if (caster) caster->set_name(id);
  return caster;
}

std::shared_ptr<SpellData> Entities::create_spell_data(std::string_view spell_id) const {
  return create<SpellData>(database_, spell_id, "spell_", SPELL_DATA_CLASS);
}

std::shared_ptr<ItemData> Entities::create_item_data(std::string_view item_id) const {
  return create<ItemData>(database_, item_id, "item_", ITEM_DATA_CLASS);
}

std::shared_ptr<ConsumableData> Entities::create_consumable_data(std::string_view consumable_id) const {
  return create<ConsumableData>(database_, consumable_id, "consumable_", CONSUMABLE_DATA_CLASS);
}

// Drops the prefix wherever it occurs in the id, not just at the front, then puts one in front:
// "spell_a_spell_b" with "spell_" gives "spell_a_b". The prefix must not be empty, or the loop
// would never advance.
std::string Entities::full_id(std::string_view id, std::string_view prefix) {
  std::string out;
  for (size_t i = 0; i < id.size();) {
    if (id.substr(i).starts_with(prefix)) {
      i += prefix.size();
    } else {
      out += id[i++];
    }
  }
  return std::string(prefix) + out;
}

std::string Entities::short_id(std::string_view id) {
  // Cuts after the first underscore whatever stands before it, so it expects a full id; an id
  // without an underscore comes back whole.
  size_t underscore = id.find('_');
  return std::string(underscore == std::string_view::npos ? id : id.substr(underscore + 1));
}

}  // namespace game
