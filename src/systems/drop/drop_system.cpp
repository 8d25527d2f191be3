#include "src/systems/drop/drop_system.h"

#include "engine/core/log.h"
#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "src/classes/global_enums.h"
#include "src/components/stats/stats.h"
#include "src/core/database.h"
#include "src/core/global.h"
#include "src/core/services.h"

namespace game {

DropSystem::DropSystem() : engine::Node("drop_system") {}

void DropSystem::_ready() {
  for (const engine::Value* record : database().get_consumables()) {
    if (record->value("droppable", true) != false) consumables.push_back(record);
  }
  global().enemy_died.connect(this, &DropSystem::_on_enemy_died);
}

std::string DropSystem::roll(const engine::Value& drops, double factor, engine::Random& random) {
  if (!drops.is_array()) return {};
  for (const engine::Value& entry : drops) {
    if (!entry.is_object()) continue;
    const double chance = engine::value_number(entry.value("proc_chance", engine::Value(0))) * factor;
    if (chance >= 1.0 || random.randf() <= chance) return entry.value("id", "");
  }
  return {};
}

engine::Value DropSystem::describe(const std::string& drop_id, engine::Vec2 position,
                                   engine::Random& random) const {
  engine::Value description = {{"id", drop_id}, {"texture", ""}, {"position", position}};
  if (drop_id == "coin") {
    description["texture"] = COIN_TEXTURE;
  } else if (drop_id == "chest") {
    description["texture"] = CHEST_TEXTURE;
  } else if (drop_id == "consumable") {
    // With nothing droppable a consumable entry gives nothing.
    if (consumables.empty()) return nullptr;
    const engine::Value& record =
        *consumables[size_t(random.randi_range(0, int64_t(consumables.size()) - 1))];
    description["id"] = record.value("id", "");
    description["texture"] = record.value("icon", "");
  } else {
    engine::log_error("Invalid drop id: " + drop_id);
    return nullptr;
  }
  return description;
}

void DropSystem::_on_enemy_died(engine::Node* body) {
  Fighter* player = global().player.get();
  if (!player || player->fighter_node().is_queued_for_deletion() || player->is_dead()) return;
  const auto* enemy = dynamic_cast<const Fighter*>(body);
  if (!enemy || !body->is_node2d()) return;
  const Stats* stats = player->get_stats();
  const double factor = stats ? stats->value(StatKey::drop_proc_chance_factor) : 1.0;
  engine::Random& random = engine::rng();
  const std::string id = roll(enemy->death_drops(), factor, random);
  if (id.empty()) return;
  const engine::Value description =
      describe(id, static_cast<engine::Node2D*>(body)->get_global_position(), random);
  if (description.is_null()) return;
  if (std::unique_ptr<engine::Node> drop = global().create_drop(description))
    global().add_drop(std::move(drop));
}

}  // namespace game
