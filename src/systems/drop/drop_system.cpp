/*
 * Turns an enemy's death into at most one drop on the map. The signal handler checks player and
 * enemy, roll picks an entry id from the enemy's list, and describe turns that id into a picture
 * and final id. All draws of one death come from the same random source.
 */
#include "src/systems/drop/drop_system.h"

#include "engine/core/log.h"
#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "src/classes/global_enums.h"
#include "src/components/drop/drop.h"
#include "src/components/stats/stats.h"
#include "src/core/database.h"
#include "src/core/global.h"
#include "src/core/services.h"

namespace game {

DropSystem::DropSystem() : engine::Node("drop_system") {}

void DropSystem::_ready() {
  for (const engine::Value* record : database().get_consumables()) {
    // A record without the droppable key counts as droppable.
    if (record->value("droppable", true) != false) consumables.push_back(record);
  }
  global().enemy_died.connect(this, &DropSystem::_on_enemy_died);
}

std::string DropSystem::roll(const engine::Value& drops, double factor, engine::Random& random) {
  if (!drops.is_array()) return {};
  for (const engine::Value& entry : drops) {
    if (!entry.is_object()) continue;
    const double chance = engine::value_number(entry.value("proc_chance", engine::Value(0))) * factor;
    // Order in the list matters, since each entry gets its own draw and the first success ends the
    // search: two entries at 0.5 drop with chances 0.5 and 0.25. A scaled chance of 1 or more
    // succeeds without using up a random number.
    if (chance >= 1.0 || random.randf() <= chance) return entry.value("id", "");
  }
  return {};
}

std::optional<DropSystem::DropLook> DropSystem::describe(const std::string& drop_id,
                                                         engine::Random& random) const {
  if (drop_id == "coin") return DropLook{drop_id, COIN_TEXTURE};
  if (drop_id == "chest") return DropLook{drop_id, CHEST_TEXTURE};
  if (drop_id == "consumable") {
    // With nothing droppable a consumable entry gives nothing.
    if (consumables.empty()) return std::nullopt;
    const engine::Value& record =
        *consumables[size_t(random.randi_range(0, int64_t(consumables.size()) - 1))];
    return DropLook{record.value("id", ""), record.value("icon", "")};
  }
  engine::log_error("Invalid drop id: " + drop_id);
  return std::nullopt;
}

void DropSystem::_on_enemy_died(engine::Node* body) {
  Fighter* player = global().player.get();
  // A dying or departing player earns no drops.
  if (!player || player->fighter_node().is_queued_for_deletion() || player->is_dead()) return;
  const auto* enemy = dynamic_cast<const Fighter*>(body);
  if (!enemy || !body->is_node2d()) return;
  const Stats* stats = player->get_stats();
  // Without stats the chances in the list apply unscaled.
  const double factor = stats ? stats->value(StatKey::drop_proc_chance_factor) : 1.0;
  engine::Random& random = engine::rng();
  const std::string id = roll(enemy->death_drops(), factor, random);
  if (id.empty()) return;
  std::optional<DropLook> look = describe(id, random);
  if (!look) return;
  global().add_drop(Drop::make(std::move(look->id), std::move(look->texture),
                               static_cast<engine::Node2D*>(body)->get_global_position()));
}

}  // namespace game
