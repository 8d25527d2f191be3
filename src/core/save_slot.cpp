/*
 * Copies the running game between the live objects (the hub, its player, its wave progress) and
 * the current slot of Persistent, under dotted keys such as "player.coins". The saving functions
 * set their values in the store and finish through write. restore_run reads the same keys back
 * with a default for each, so a slot that lacks some of them still gives a playable run.
 */
#include "src/core/save_slot.h"

#include "src/core/global.h"
#include "src/core/persistent.h"
#include "src/core/services.h"
#include "src/core/slot_player.h"

namespace game::save_slot {

namespace {

void write(Global& hub, Persistent& store) {
  store.save_data();
  hub.show_save_notices();
}

// Builds the {id, level} list that restore_run reads back. Without keep_consumables, ids that
// begin with "consumable" are left out.
engine::Value owned_entries(const std::vector<SlotPlayer::Owned>& owned, bool keep_consumables) {
  engine::Value entries = engine::Value::array();
  for (const SlotPlayer::Owned& entry : owned) {
    if (keep_consumables || !entry.id.starts_with("consumable"))
      entries.push_back({{"id", entry.id}, {"level", entry.level}});
  }
  return entries;
}

}  // namespace

void save_run(Global& hub) {
  // The cast is null both without a player and for a player of another type. Returning before the
  // first set_data leaves the slot untouched.
  auto* owner = dynamic_cast<SlotPlayer*>(hub.player.get());
  if (!owner) return;
  Persistent& store = persistent();
  if (const WaveProgress* waves = hub.wave_progress())
    store.set_data("game.wave_index", waves->get_wave_index());
  store.set_data("game.log_data", hub.log_data);
  store.set_data("game.time_ellapsed", hub.time_ellapsed);
  store.set_data("game.kills", hub.kills);
  store.set_data("player.level", owner->get_level());
  store.set_data("player.coins", owner->get_coins());
  store.set_data("player.upgrade_points", owner->get_upgrade_points());
  store.set_data("player.spells", owned_entries(owner->owned_spells(), true));
  // Timed consumables in effect are not kept.
  store.set_data("player.items", owned_entries(owner->owned_items(), false));
  // Null attributes are not written, so the stats already in the slot stay.
  if (engine::Value attrs = owner->get_attributes(); !attrs.is_null()) store.set_data("player.stats", attrs);
  write(hub, store);
}

void save_log(Global& hub) {
  Persistent& store = persistent();
  store.set_data("game.time_ellapsed", hub.time_ellapsed);
  store.set_data("game.kills", hub.kills);
  store.set_data("game.log_data", hub.log_data);
  write(hub, store);
}

void restore_run(Global& hub) {
  Persistent& store = persistent();
  const engine::Value saved_log = store.get_data("game.log_data", engine::Value::object());
  if (saved_log.is_object()) {
    for (const auto& [key, value] : saved_log.items()) {
      // Only keys the live log already has are taken; others in the saved log are dropped.
      if (hub.log_data.contains(key)) hub.log_data[key] = value;
    }
  }
  hub.time_ellapsed = int(engine::value_number(store.get_data("game.time_ellapsed", 0)));
  hub.kills = int(engine::value_number(store.get_data("game.kills", 0)));

  if (auto* owner = dynamic_cast<SlotPlayer*>(hub.player.get())) {
    owner->set_level(int(engine::value_number(store.get_data("player.level", 1), 1)));
    owner->set_coins(int(engine::value_number(store.get_data("player.coins", 0))));
    owner->set_upgrade_points(int(engine::value_number(store.get_data("player.upgrade_points", 0))));
    owner->set_stats_record(store.get_data("player.stats", engine::Value::object()));
    // Takes the add and upgrade methods as member pointers, so spells and items share one loop. A
    // saved {"id": "light_ball", "level": 3} is added and then upgraded to 3; at level 1 the add
    // alone is enough.
    const auto restore = [&](const char* path, auto add, auto upgrade) {
      const engine::Value entries = store.get_data(path, engine::Value::array());
      if (!entries.is_array()) return;
      for (const engine::Value& entry : entries) {
        if (!entry.is_object() || !entry.value("id", engine::Value()).is_string()) continue;
        const std::string id = entry["id"].get<std::string>();
        const int level = int(engine::value_number(entry.value("level", engine::Value(1)), 1));
        (owner->*add)(id);
        if (level > 1) (owner->*upgrade)(id, level);
      }
    };
    restore("player.spells", &SlotPlayer::add_spell, &SlotPlayer::upgrade_spell);
    restore("player.items", &SlotPlayer::add_item, &SlotPlayer::upgrade_item);
    // Runs once the level, stats and items are all in place, and before the signals, so listeners
    // read the final figures.
    owner->refresh_stats();
    hub.player_health_changed.emit();
    hub.player_exp_changed.emit();
    hub.player_coins_changed.emit(0);
  }
  const int difficulty =
      int(engine::value_number(store.get_data("game.difficulty", int(hub.session.difficulty))));
  // A difficulty outside the enum leaves the session's own.
  if (difficulty >= 0 && difficulty <= int(DIFFICULTIES::HARD))
    hub.session.difficulty = DIFFICULTIES(difficulty);
  if (WaveProgress* waves = hub.wave_progress()) {
    waves->set_wave_index(int(engine::value_number(store.get_data("game.wave_index", 0))));
  }
}

void reset(Global& hub) {
  hub.reset_data();
  Persistent& store = persistent();
  // Must come before the set_data calls, or the fresh values would be removed with the old slot.
  store.remove_slot(store.current_slot_index);
  store.set_data("game.difficulty", int(hub.session.difficulty));
  store.set_data("player.level", 1);
  store.set_data("player.spells", engine::Value::array({{{"id", "light_ball"}, {"level", 1}}}));
  write(hub, store);
}

}  // namespace game::save_slot
