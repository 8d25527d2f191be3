/*
 * Creates, finds and discards the player's spell casters. A new caster is listed at once but joins
 * the tree later, so lookups find it before its _ready has run, and removal has to deal with both
 * states. The list holds handles while the node tree owns the casters, so an entry can turn null
 * and is tested at each use.
 */
#include "src/player/casters_container.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/components/stats/stats.h"
#include "src/core/entities.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/player/base_caster.h"
#include "src/player/player.h"

namespace game {

CastersContainer::CastersContainer() : engine::Node("casters_container") {}

void CastersContainer::_enter_tree() {
  auto* player = dynamic_cast<Player*>(get_parent());
  parent = player;
  // Under a parent that is not a Player, `parent` stays null and no stats are followed.
  if (!player) return;
  stats_connection_ =
      player->stats->modifiers_applied.connect(this, &CastersContainer::_on_stats_modifiers_applied);
}

void CastersContainer::_on_stats_modifiers_applied() {
  for (const auto& [id, handle] : casters) {
    if (BaseCaster* caster = handle.get()) caster->sync_stats_update();
  }
}

BaseCaster* CastersContainer::get_caster(const std::string& id) const {
  auto it =
      std::find_if(casters.begin(), casters.end(), [&](const auto& entry) { return entry.first == id; });
  return it == casters.end() ? nullptr : it->second.get();
}

BaseCaster* CastersContainer::add_caster(const std::string& id) {
  if (BaseCaster* held = get_caster(id)) return held;
  std::unique_ptr<engine::Node> made = entities().create_caster(id);
  auto* caster = dynamic_cast<BaseCaster*>(made.get());
  if (!caster) {
    if (made) engine::log_error("Scene is not a caster: " + id);
    return nullptr;
  }
  // Its record is missing (logged when it was looked up).
  if (!caster->data) return nullptr;
  // Set before the caster enters the tree, because its _ready derives its numbers through this
  // handle.
  caster->caster = parent;
  casters.emplace_back(id, caster);
  add_child_deferred(std::move(made));
  global().log_spell_level(id, 1);
  return caster;
}

void CastersContainer::remove_caster(const std::string& id) {
  auto it =
      std::find_if(casters.begin(), casters.end(), [&](const auto& entry) { return entry.first == id; });
  BaseCaster* caster = it == casters.end() ? nullptr : it->second.get();
  if (caster && caster->data) {
    // The slot is found by the caster's record, so it is released while the caster still exists.
    if (auto* bar = dynamic_cast<SpellSlots*>(global().hud_spell_slots.get()))
      bar->release_slot(*caster->data);
  }
  if (it != casters.end()) casters.erase(it);
  global().log_spell_level(id, 0);
  if (caster) {
    // Done before the caster leaves the tree, so that a running effect is undone while caster and
    // player can still reach each other. Without a running effect it does nothing.
    caster->end_cast();
    if (caster->get_parent() == this) {
      // Freed at the end of the frame: the caller may be inside one of its signals.
      std::shared_ptr<engine::Node> gone = remove_child(caster);
      if (engine::SceneTree* tree = engine::SceneTree::current()) tree->call_deferred([gone] {});
    } else {
      // Still waiting to enter the scene: it enters and goes at the same frame end.
      caster->queue_free();
    }
  }
  if (Player* player = parent.get()) {
    if (player->stats->get_modifier(id)) player->stats->remove_modifier(id);
  }
}

}  // namespace game
