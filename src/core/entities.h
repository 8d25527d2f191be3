#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "src/classes/consumable_data.h"
#include "src/classes/item_data.h"
#include "src/classes/spell_data.h"
#include "src/core/database.h"

namespace game {

// Builds data records from the Database: one list per kind sorted by `sort_order`
// (built once and shared by the upgrade and chest screens), fresh records on
// request, and spell casters. The Database must outlive it.
class Entities {
 public:
  explicit Entities(const Database& database);

  // A new caster from the scene "src/spells/ID/ID_caster" named ID (the short spell
  // id); null, logged by the scene registry, when no such scene is registered.
  std::unique_ptr<engine::Node> create_caster(std::string_view spell_id) const;

  // A new record over a copy of "spell_" / "item_" / "consumable_" + the short id;
  // the id may be given with or without its prefix. The record's `class` is used
  // when it has one. Null, with the error logged, for an id that is not loaded.
  std::shared_ptr<SpellData> create_spell_data(std::string_view spell_id) const;
  std::shared_ptr<ItemData> create_item_data(std::string_view item_id) const;
  std::shared_ptr<ConsumableData> create_consumable_data(std::string_view consumable_id) const;

  // The catalogues, in ascending `sort_order`; the same records on every call.
  const std::vector<std::shared_ptr<SpellData>>& get_spells_data() const { return spells_; }
  const std::vector<std::shared_ptr<ItemData>>& get_items_data() const { return items_; }
  const std::vector<std::shared_ptr<ConsumableData>>& get_consumables_data() const { return consumables_; }

  // "light_ball" and "spell_light_ball" both give "spell_light_ball".
  static std::string full_id(std::string_view id, std::string_view prefix);
  // The id without its kind prefix ("spell_light_ball" -> "light_ball").
  static std::string short_id(std::string_view id);

 private:
  const Database& database_;
  std::vector<std::shared_ptr<SpellData>> spells_;
  std::vector<std::shared_ptr<ItemData>> items_;
  std::vector<std::shared_ptr<ConsumableData>> consumables_;
};

}  // namespace game
