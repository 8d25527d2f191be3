/*
 * Runs a spell from its content record to its shots or its effect. Construction makes the record,
 * and sync_stats_update mixes its numbers with the owner's stats into the effective values that
 * the cycles compare against. A kind's per-frame update then feeds delta into cooldown_elapsed,
 * and the HUD gauge is given what remains. Both cycles first ask owner(), so a caster without a
 * record or a living player stands still. reset_volley and end_cast close a cycle and set the
 * counted time back to 0.
 */
#include "src/player/base_caster.h"

#include "engine/core/property_field.h"
#include "engine/input/input.h"
#include "src/components/hud_slot/hud_slot.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/components/stats/stats.h"
#include "src/core/entities.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/sfx.h"
#include "src/player/player.h"

namespace game {
bool BaseCaster::reached(double counted, double wanted) {
  // Times are sums of frame lengths: thirty frames of 1/60 s must reach half a second.
  constexpr double TIME_EPSILON = 1e-9;
  // A wanted time of 0 is reached with nothing counted, so a cooldown of 0 never charges.
  return counted + TIME_EPSILON >= wanted;
}

BaseCaster::BaseCaster(std::string spell_id) : engine::Node(spell_id), id(std::move(spell_id)) {
  create_data();
}

// `id` names the spell in hit records' damage logs.
const engine::PropertyTable& BaseCaster::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node::class_properties(),
      {engine::field("id", &BaseCaster::id), engine::field("cooldown", &BaseCaster::cooldown),
       engine::field("damage", &BaseCaster::damage),
       engine::field("attack_speed_time", &BaseCaster::attack_speed_time),
       engine::field("cooldown_elapsed", &BaseCaster::cooldown_elapsed)}};
  return table;
}

void BaseCaster::create_data() {
  data = entities().create_spell_data(id);
  if (data) data->set("level", 1);
}

// Null for a missing record as well as for a missing player, so code that has an owner may read
// `data` without testing it again, as sync_stats_update does.
Player* BaseCaster::owner() const {
  return data ? caster.get() : nullptr;
}

void BaseCaster::_ready() {
  // A caster removed before it entered the scene only passes through it.
  if (is_queued_for_deletion()) return;
  // The stats come first because create_icon takes the gauge's maximum from `cooldown`, which is
  // still 0 before this call.
  sync_stats_update();
  create_icon();
  reset_cooldown();
}

void BaseCaster::create_icon() {
  auto* bar = dynamic_cast<SpellSlots*>(global().hud_spell_slots.get());
  if (!bar || !data) return;
  HudSlot* slot = bar->add_spell(*data);
  if (!slot) return;
  icon_node = slot;
  cooldown_node = slot->get_cooldown();
  if (engine::ui::Range* gauge = cooldown_node.get()) {
    gauge->set_max(cooldown);
    gauge->set_value(cooldown);
  }
}

void BaseCaster::update_cooldown(double value) {
  if (engine::ui::Range* gauge = cooldown_node.get()) {
    gauge->set_value(value);
    gauge->set_max(cooldown);
  }
}

void BaseCaster::reset_cooldown() {
  if (engine::ui::Range* gauge = cooldown_node.get()) {
    gauge->set_max(cooldown);
    gauge->set_value(cooldown);
  }
}

bool BaseCaster::has_upgrade() const {
  return data && data->has_upgrade();
}

void BaseCaster::upgrade(std::optional<int> next_level) {
  if (!data) return;
  // The record must change before sync_stats_update reads it. Afterwards just the gauge is
  // refilled: cooldown_elapsed keeps the time already counted.
  data->upgrade(next_level.value_or(data->level() + 1));
  sync_stats_update();
  if (!cooldown_node.get()) return;
  reset_cooldown();
  if (HudSlot* slot = icon_node.get()) {
    if (engine::ui::Label* label = slot->get_label()) label->set_text(std::to_string(data->level()));
  }
}

void BaseCaster::sync_stats_update() {
  Player* player = owner();
  if (!player) return;
  const Stats& stats = *player->stats;
  const double base = data->number("cooldown");
  // The reduction is a fraction of the record's cooldown: a base of 8 with a reduction of 0.25
  // gives 8 - 2 = 6 seconds.
  cooldown =
      stats.get_modifier("absolute_chaos") ? 0.0 : base - base * stats.value(StatKey::cooldown_reduction);
  damage = stats.value(StatKey::magic_damage);
  // Without a factor the spell deals the full magic damage; with 20 magic damage, a factor of 1.5
  // makes it 30.
  if (data->has("damage_factor")) damage *= data->number("damage_factor");
  attack_speed_time = stats.attack_speed_time;
}

void BaseCaster::add_modifiers_to_node(const DataRecord& data_source, engine::Object& node) {
  const engine::Value& modifiers = data_source.get("modifiers");
  if (!modifiers.is_array() || modifiers.empty()) return;
  engine::Value collected = engine::Value::array();
  for (const engine::Value& modifier : modifiers) {
    if (!modifier.is_object()) continue;
    if (modifier.value("type", engine::Value()) == "intern") {
      for (const auto& [key, value] : modifier.items()) {
        if (node.has_property(key)) node.set(key, value);
      }
    } else {
      collected.push_back(modifier);
    }
  }
  // An empty collection leaves the node's own list as it was; otherwise the collected list is set
  // in its place.
  if (!collected.empty() && node.has_property("modifiers")) node.set("modifiers", collected);
}

// ---- Autocast ----

int BaseCaster::volley_size() const {
  return data ? int(data->number("max_projectiles", 1)) : 0;
}

void BaseCaster::process_autocast(double delta) {
  Player* player = owner();
  if (!player || player->state == STATES::SPAWNING) return;
  if (!reached(cooldown_elapsed, cooldown)) {
    // The frame that completes the count still returns here, so the volley begins on the next one.
    // Nothing is counted during a volley, which keeps each later frame going to _fire until
    // reset_volley zeroes the count.
    cooldown_elapsed += delta;
    update_cooldown(cooldown - cooldown_elapsed);
    return;
  }
  _fire(delta);
}

void BaseCaster::_fire(double delta) {
  _find_target();
  // _shoot stands last so that it runs just when a shot is due. A failed shot leaves timer and
  // count alone and is tried again next frame. The first shot waits too: with a delay of 0.5 and
  // three shots, they fall 0.5, 1.0 and 1.5 seconds into the volley.
  if (reached(aspd_ellapsed, shot_delay()) && projectiles < volley_size() && _shoot()) {
    aspd_ellapsed = 0.0;
    ++projectiles;
    if (data && data->text("type") == "AUTOCAST") sfx().add_cast(id);
  }
  aspd_ellapsed += delta;
  if (projectiles >= volley_size()) reset_volley();
}

void BaseCaster::reset_volley() {
  projectiles = 0;
  aspd_ellapsed = 0.0;
  cooldown_elapsed = 0.0;
  target.reset();
  reset_cooldown();
}

void BaseCaster::hold_closest_target() {
  if (target.get()) return;
  if (Player* player = owner()) target = player->get_closest_target();
}

// ---- Ultimate ----

void BaseCaster::process_ultimate(double delta) {
  Player* player = owner();
  if (!player || player->state == STATES::SPAWNING) return;
  // Counting goes on while the spell is ready or running; end_cast zeroes it, so recharging starts
  // when the effect ends.
  cooldown_elapsed += delta;
  if (!allow_cast && !casting && reached(cooldown_elapsed, cooldown)) {
    allow_cast = true;
    sfx().add_ultimate_on();
  }
  update_cooldown(casting ? cooldown : cooldown - cooldown_elapsed);
  const engine::Input* input = engine::Input::current();
  if (allow_cast && input && input->is_action_just_pressed("cast_ultimate")) cast();
}

void BaseCaster::cast() {
  if (!allow_cast || casting || !data) return;
  casting = true;
  _start_effect();
  if (!duration_timer_) {
    duration_timer_ = add_child(std::make_unique<engine::Timer>("duration_timer", 1.0, true));
    duration_timer_->timeout.connect(this, &BaseCaster::end_cast);
  }
  // The timer is made once and reused, so the duration is read again for each cast and follows the
  // record's current level.
  duration_timer_->wait_time = data->number("duration");
  duration_timer_->start();
}

void BaseCaster::end_cast() {
  // Both the timer and remove_caster come here. The test makes a call without a running effect do
  // nothing, so _end_effect runs once per cast.
  if (!casting) return;
  if (duration_timer_) duration_timer_->stop();
  casting = false;
  allow_cast = false;
  cooldown_elapsed = 0.0;
  _end_effect();
  reset_cooldown();
}

}  // namespace game
