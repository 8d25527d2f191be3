/*
 * Keeps a raw and an effective number for each stat key and rebuilds the effective ones from the
 * raw ones on request. A rebuild copies the raw values, adds the attribute bonuses, retires
 * removed modifiers, applies the held ones in order and finally derives evasion, armour reduction
 * and shot spacing. Setting a raw value requests the rebuild by itself, while adding or removing a
 * modifier only edits the lists, so the caller has to follow with apply_modifiers. Hits and
 * healing work on current health between rebuilds.
 */
#include "src/components/stats/stats.h"

#include <algorithm>
#include <cmath>

#include "engine/core/property_field.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "src/classes/consumable_data.h"
#include "src/classes/fp.h"
#include "src/classes/item_data.h"
#include "src/components/timed_modifier/timed_modifier.h"
#include "src/core/global.h"
#include "src/core/services.h"

namespace game {

// Sized by its names, so that a key without a name stops the build at the check below.
constexpr auto RAW_KEY_NAMES = std::to_array<std::string_view>({
    "move_speed",
    "max_health",
    "health_regen",
    "pick_area",
    "spell_area",
    "strength",
    "vitality",
    "intelligence",
    "agility",
    "dexterity",
    "luck",
    "flee",
    "armor",
    "attack_range",
    "attack_speed",
    "magic_damage",
    "physical_damage",
    "range_damage",
    "healing_effectiveness",
    "cooldown_reduction",
    "armor_reduction",
    "status_resistance",
    "magic_resistance",
    "evasion",
    "experience_factor",
    "drop_proc_chance_factor",
    "collect_coin_factor",
});
static_assert(RAW_KEY_NAMES.size() == STAT_KEY_COUNT,
              "every stat key needs its name, in the order of StatKey");

const std::array<std::string_view, STAT_KEY_COUNT> Stats::RAW_KEY = RAW_KEY_NAMES;

std::optional<StatKey> Stats::stat_key(std::string_view name) {
  for (size_t i = 0; i < STAT_KEY_COUNT; ++i) {
    if (RAW_KEY[i] == name) return StatKey(i);
  }
  return std::nullopt;
}

namespace {

template <class Vector>
auto find_id(Vector& entries, std::string_view id) {
  return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == id; });
}

engine::Property raw_property(StatKey key) {
  return engine::Property{
      Stats::RAW_KEY[size_t(key)],
      [key](const engine::Object& o) { return engine::Value(static_cast<const Stats&>(o).value(key)); },
      [key](engine::Object& o, const engine::Value& v) {
        if (!v.is_number()) return false;
        static_cast<Stats&>(o).set_value(key, v.get<double>());
        return true;
      }};
}

std::vector<engine::Property> stats_properties() {
  std::vector<engine::Property> out;
  for (size_t i = 0; i < STAT_KEY_COUNT; ++i) out.push_back(raw_property(StatKey(i)));
  out.push_back(
      {"current_health",
       [](const engine::Object& o) { return engine::Value(static_cast<const Stats&>(o).current_health); },
       [](engine::Object& o, const engine::Value& v) {
         if (!v.is_number()) return false;
         static_cast<Stats&>(o).set_current_health(v.get<double>());
         return true;
       }});
  for (engine::Property p : {
           engine::field("attack_time", &Stats::attack_time),
           engine::field("attack_speed_time", &Stats::attack_speed_time),
           engine::field("max_health_per_str", &Stats::max_health_per_str),
           engine::field("max_health_per_vit", &Stats::max_health_per_vit),
           engine::field("health_regen_per_vit", &Stats::health_regen_per_vit),
           engine::field("healing_effectiveness_per_vit", &Stats::healing_effectiveness_per_vit),
           engine::field("armor_per_str", &Stats::armor_per_str),
           engine::field("armor_per_agi", &Stats::armor_per_agi),
           engine::field("magic_resistance_per_int", &Stats::magic_resistance_per_int),
           engine::field("cooldown_reduction_per_dex", &Stats::cooldown_reduction_per_dex),
           engine::field("magic_damage_per_int", &Stats::magic_damage_per_int),
           engine::field("physical_damage_per_str", &Stats::physical_damage_per_str),
           engine::field("range_damage_per_dex", &Stats::range_damage_per_dex),
           engine::field("flee_per_luck", &Stats::flee_per_luck),
           engine::field("attack_range_per_dex", &Stats::attack_range_per_dex),
           engine::field("move_speed_per_agi", &Stats::move_speed_per_agi),
           engine::field("attack_speed_per_agi", &Stats::attack_speed_per_agi),
           engine::field("attack_speed_per_dex", &Stats::attack_speed_per_dex),
       }) {
    out.push_back(std::move(p));
  }
  return out;
}

bool truthy(const engine::Value& v) {
  return v.is_boolean() ? v.get<bool>() : engine::value_number(v) != 0.0;
}

// 1 - 100 / (100 + x): the share a rating gives. A rating of exactly -100 would divide
// by zero; it gives no share at all rather than an infinite one.
double rating_share(double rating) {
  // A rating of 100 gives 0.5 and 300 gives 0.75, nearing 1 as it grows; -50 gives -1, a negative
  // share.
  const double denominator = 100.0 + rating;
  return denominator == 0.0 ? 0.0 : 1.0 - 100.0 / denominator;
}

}  // namespace

const engine::PropertyTable& Stats::class_properties() {
  static const engine::PropertyTable table{&engine::Node::class_properties(), stats_properties()};
  return table;
}

Stats::Stats() : engine::Node("stats") {
  values_[size_t(StatKey::attack_speed)] = 100;
  values_[size_t(StatKey::experience_factor)] = 1;
  values_[size_t(StatKey::drop_proc_chance_factor)] = 1;
  values_[size_t(StatKey::collect_coin_factor)] = 1;
  set_process(false);
}

Stats::~Stats() = default;

// ---- Fields ----

void Stats::set_value(StatKey key, double v) {
  switch (key) {
    case StatKey::move_speed:
      v = std::max(v, 0.0);
      break;
    case StatKey::pick_area:
    case StatKey::spell_area:
      // Cut at each assignment, so fractions do not add up: 10 plus 0.6 twice stays 10.
      v = std::trunc(v);
      break;
    case StatKey::health_regen:
      set_health_regen(v);
      return;
    default:
      break;
  }
  values_[size_t(key)] = v;
}

void Stats::set_current_health(double v) {
  // std::clamp needs an upper bound that is not below the lower one; the inner max keeps that true
  // for a negative maximum, which gives health 0.
  current_health = std::clamp(v, 0.0, std::max(get_max_health(), 0.0));
}

bool Stats::set_raw_value(std::string_view name, double v) {
  if (std::optional<StatKey> key = stat_key(name)) {
    set_value(*key, v);
    // Reads the field back so that the raw value is the one the rule let through: -5 for
    // move_speed is kept as 0.
    raw_[size_t(*key)] = value(*key);
  } else {
    if (!has_property(name) || !set(name, v)) return false;
    const double stored = engine::value_number(*get(name));
    if (auto it = find_id(extra_raw_, name); it != extra_raw_.end()) {
      it->second = stored;
    } else {
      extra_raw_.emplace_back(std::string(name), stored);
    }
  }
  apply_modifiers();
  return true;
}

engine::Value Stats::raw_value() const {
  engine::Value out = engine::Value::object();
  for (size_t i = 0; i < STAT_KEY_COUNT; ++i) out[std::string(RAW_KEY[i])] = raw_[i];
  for (const auto& [name, v] : extra_raw_) out[name] = v;
  return out;
}

// ---- Start and recomputation ----

void Stats::_ready() {
  parent = get_parent();
  set_current_health(get_max_health());
  // Taken before the bonuses, which would otherwise become part of the raw value and be added
  // again: 100 with a bonus of 20 would be 140 after the next recomputation.
  raw_ = values_;
  _apply_attrs_before_modifier();
  _apply_attrs_after_modifier();
}

void Stats::apply_modifiers() {
  if (recompute_requested_) return;
  recompute_requested_ = true;
  // The update is switched on at the end of the frame, so a request is never served in
  // the frame that made it; one made after this frame's update queues behind its switch-off.
  call_deferred([this] { set_process(true); });
}

void Stats::_process(double /*delta*/) {
  // The flag drops and the switch-off is queued before the work, so a listener that asks for
  // another recomputation queues its switch-on behind it. With the switch-off queued last, the
  // update would be off while the flag still said one was pending, and later requests would be
  // ignored.
  recompute_requested_ = false;
  call_deferred([this] { set_process(false); });
  _apply_modifiers();
}

void Stats::_apply_modifiers() {
  for (size_t i = 0; i < STAT_KEY_COUNT; ++i) set_value(StatKey(i), raw_[i]);
  for (const auto& [name, v] : extra_raw_) set(name, v);
  // The attributes are read before modifiers act: a modifier on strength changes strength itself
  // but brings no extra max_health or armor.
  _apply_attrs_before_modifier();

  // The removal rule may free nodes and emit; it works on a list of its own.
  removing_.clear();
  removing_.swap(modifier_removed_);
  // Must precede the loop below, which strikes ids off modifier_added_: those entries tell
  // _on_modifier_removed that an id is held again and that its new timer must stay.
  for (const auto& [id, record] : removing_) _on_modifier_removed(id, record);

  // By index, with the size read each time, since a listener may add or remove entries and
  // invalidate iterators; a record it appends is applied in this same pass.
  for (size_t i = 0; i < modifiers_.size(); ++i) {
    const Record record = modifiers_[i].second;  // a listener below may change the list
    apply_record(*record);
    auto added = std::find(modifier_added_.begin(), modifier_added_.end(), modifiers_[i].first);
    if (added != modifier_added_.end()) {
      modifier_added_.erase(added);
      modifier_added.emit(record);
    }
  }
  _apply_attrs_after_modifier();
  modifiers_applied.emit();
}

void Stats::apply_record(const DataRecord& record) {
  for (const auto& [name, m] : record.data().items()) {
    if (m.is_null()) continue;
    // Each record works on the result of those before it, so the order of the list matters. Keys
    // that are no stat, such as modifier_duration, are passed over.
    if (std::optional<StatKey> key = stat_key(name)) set_value(*key, FP::add_modifier_value(value(*key), m));
  }
}

void Stats::_apply_attrs_before_modifier() {
  const double str = value(StatKey::strength), vit = value(StatKey::vitality), agi = value(StatKey::agility),
               intel = value(StatKey::intelligence), dex = value(StatKey::dexterity),
               luck = value(StatKey::luck);
  add_value(StatKey::move_speed, agi * move_speed_per_agi);
  add_value(StatKey::health_regen, vit * health_regen_per_vit);
  add_value(StatKey::max_health, str * max_health_per_str);
  // The percentage is taken from the maximum after the strength bonus: 100 plus 20 is 120, and 10
  // percent more makes 132. In the other order it would be 130.
  add_value(StatKey::max_health, get_max_health() * (vit * max_health_per_vit / 100.0));
  add_value(StatKey::healing_effectiveness, vit * healing_effectiveness_per_vit / 100.0);
  add_value(StatKey::armor, str * armor_per_str + agi * armor_per_agi);
  add_value(StatKey::magic_resistance, rating_share(magic_resistance_per_int * intel));
  add_value(StatKey::cooldown_reduction, dex * cooldown_reduction_per_dex / 100.0);
  add_value(StatKey::magic_damage, intel * magic_damage_per_int);
  add_value(StatKey::physical_damage, str * physical_damage_per_str);
  add_value(StatKey::range_damage, dex * range_damage_per_dex);
  add_value(StatKey::flee, luck * flee_per_luck);
  add_value(StatKey::attack_range, dex * attack_range_per_dex);
  add_value(StatKey::attack_speed, agi * attack_speed_per_agi + dex * attack_speed_per_dex);
}

void Stats::_apply_attrs_after_modifier() {
  // Runs after the modifiers so that those on flee and armor count. A flee of 25 adds 1 - 100 /
  // 125 = 0.2 to evasion.
  add_value(StatKey::evasion, rating_share(value(StatKey::flee)));
  add_value(StatKey::armor_reduction, rating_share(value(StatKey::armor)));
  // At attack speed 0 there is no next shot to time: the last spacing stays.
  if (const double speed = value(StatKey::attack_speed); speed != 0.0)
    attack_speed_time = 100.0 * attack_time / speed;
}

// ---- Modifiers ----

double Stats::_get_modifier_duration(const DataRecord& record) const {
  double duration = record.number("modifier_duration");
  const double resistance = value(StatKey::status_resistance);
  // A debuff with a duration of 10 at resistance 0.25 lasts 7.5; a resistance above 1 would make
  // it negative, and the line below stops it at 0.
  if (record.text("type") == "debuff" && resistance != 0.0) duration -= duration * resistance;
  return std::max(duration, 0.0);
}

Stats::Record Stats::add_modifier(const engine::Value& data, bool icon) {
  return add_modifier(std::make_shared<ItemData>(data), icon);
}

Stats::Record Stats::add_modifier(const Record& data, bool icon) {
  if (!data) return nullptr;
  // The roll comes before the lookup, so it also decides whether an id already held is stacked or
  // refreshed. Without a proc_chance there is no roll.
  if (data->has("proc_chance") && data->number("proc_chance") < 1.0 &&
      engine::rng().randf() > data->number("proc_chance")) {
    return nullptr;
  }
  const std::string id = data->id();
  if (auto held = find_id(modifiers_, id); held != modifiers_.end()) {
    const Record& record = held->second;
    TimedModifier* node = get_modifier_node(id).get();
    // A stack value of false or 0 sets the timer to the held record's own duration, which was
    // adjusted for resistance when it was added. A true one hands the new data to apply_stack and
    // uses the new duration, adjusted now. Without the key the held record and its timer stay as
    // they are.
    if (data->has("stack") && !truthy(data->get("stack"))) {
      if (data->has("modifier_duration") && node) node->set_duration(record->number("modifier_duration"));
    } else if (data->has("stack")) {
      if (auto* stacking = dynamic_cast<ConsumableData*>(record.get()))
        stacking->apply_stack(data->data(), RAW_KEY);
      if (data->has("modifier_duration") && node) node->set_duration(_get_modifier_duration(*data));
    }
    return record;
  }

  // A node left from an earlier hold of this id (it timed out and the id came back before
  // the recomputation) must neither keep counting nor remove the new hold.
  retire_node(id);
  modifiers_.emplace_back(id, data);
  ++modifiers_revision_;
  if (data->has("modifier_duration")) {
    // Written into the shared record, so the caller's pointer shows the adjusted duration too, and
    // done before the node is made from that record.
    data->set("modifier_duration", _get_modifier_duration(*data));
    engine::Handle<TimedModifier> node = add_modifier_node(data, icon, *this);
    if (TimedModifier* n = node.get()) {
      // The lambda keeps the handle so that a timeout can be matched against the node that counts
      // for the id at that time.
      n->timeout.connect(this, [this, node, id](const Record&) { _on_modifier_node_timeout(node, id); });
      modifier_node_.emplace_back(id, node);
    }
  }
  if (std::find(modifier_added_.begin(), modifier_added_.end(), id) == modifier_added_.end()) {
    modifier_added_.push_back(id);
  }
  return data;
}

void Stats::remove_modifier(const std::string& id) {
  auto held = find_id(modifiers_, id);
  if (held == modifiers_.end()) return;
  if (auto it = find_id(modifier_removed_, id); it != modifier_removed_.end()) {
    it->second = held->second;
  } else {
    modifier_removed_.emplace_back(id, held->second);
  }
  // Without this the recomputation would take the id as added again and skip the cleanup of its
  // node. An id added and removed between two recomputations therefore emits modifier_removed but
  // not modifier_added.
  std::erase(modifier_added_, id);
  modifiers_.erase(held);
  ++modifiers_revision_;
}

Stats::Record Stats::get_modifier(std::string_view id) const {
  auto it = find_id(modifiers_, id);
  return it == modifiers_.end() ? nullptr : it->second;
}

engine::Handle<TimedModifier> Stats::get_modifier_node(std::string_view id) const {
  auto it = find_id(modifier_node_, id);
  return it == modifier_node_.end() ? engine::Handle<TimedModifier>{} : it->second;
}

void Stats::retire_node(const std::string& id) {
  auto it = find_id(modifier_node_, id);
  if (it == modifier_node_.end()) return;
  if (TimedModifier* node = it->second.get()) {
    // Cut before the free is queued, so that a timeout in between does not reach this object.
    node->timeout.disconnect_owner(this);
    node->release_icon();
    node->queue_free();
  }
  modifier_node_.erase(it);
}

void Stats::_on_modifier_removed(const std::string& id, const Record& record) {
  // Added anew since its removal: the removal is cancelled.
  if (std::find(modifier_added_.begin(), modifier_added_.end(), id) != modifier_added_.end()) return;
  retire_node(id);
  modifier_removed.emit(record);
}

void Stats::_on_modifier_node_timeout(const engine::Handle<TimedModifier>& node, const std::string& id) {
  // A node that was replaced or retired does not end the hold; only the current one does.
  if (get_modifier_node(id) != node) return;
  remove_modifier(id);
  apply_modifiers();
}

// ---- Hits, consumables, regeneration ----

bool Stats::hitted(HitRecord& result) {
  // Magic hits pass evasion and armour and meet only magic resistance; for other hits it is the
  // reverse. Shares of 0 or below are ignored, so a negative one does not raise the damage. A hit
  // of 50 at an armor_reduction of 0.2 leaves 40.
  const bool magic = result.type == DAMAGE_TYPE::MAGIC;
  const double evasion = value(StatKey::evasion);
  if (evasion > 0 && !magic && engine::rng().randf() <= evasion) return false;
  if (value(StatKey::armor_reduction) > 0 && !magic) {
    result.damage -= value(StatKey::armor_reduction) * result.damage;
  } else if (value(StatKey::magic_resistance) > 0 && magic) {
    result.damage -= value(StatKey::magic_resistance) * result.damage;
  }
  // A hit with no damage left counts as not landed: no signal is emitted and its modifiers are not
  // added.
  if (result.damage <= 0) return false;
  // Within the current maximum too: a health above a lowered maximum does not outlast a hit.
  set_current_health(current_health - result.damage);
  hitted_signal.emit(result);
  health_changed.emit();
  // Tested after both signals, so their listeners have seen the hit before deaded is emitted. A
  // body at 0 health takes no modifiers.
  if (current_health <= 0) {
    deaded.emit();
  } else if (!result.modifiers.empty()) {
    for (const engine::Value& modifier : result.modifiers) add_modifier(modifier);
    apply_modifiers();
  }
  return true;
}

void Stats::apply_consumables(const std::vector<Record>& records) {
  for (const Record& record : records) {
    for (const auto& [name, v] : record->data().items()) {
      if (!v.is_number() || !has_property(name)) continue;
      double gain = v.get<double>();
      // 20 health at an effectiveness of 0.25 gives 25; the current_health setter then stops the
      // sum at the maximum.
      if (name == "current_health") gain += gain * value(StatKey::healing_effectiveness);
      set(name, engine::value_number(*get(name)) + gain);
    }
  }
}

void Stats::set_health_regen(double v) {
  double& stored = values_[size_t(StatKey::health_regen)];
  if (v == stored) return;
  stored = v;
  engine::Timer* timer = health_regen_timer_.get();
  if (timer) timer->stop();
  if (v <= 0) return;
  if (timer) {
    if (timer->is_inside_tree()) timer->start();
    return;
  }
  auto made = std::make_unique<engine::Timer>("health_regen_timer", 1.0, false, true);
  made->timeout.connect(this, &Stats::_health_regen_timer_timeout);
  // The handle is stored before the deferred add takes place, so another change in the meantime
  // finds this timer instead of making a second one.
  health_regen_timer_ = add_child_deferred(std::move(made));
}

void Stats::_health_regen_timer_timeout() {
  // Without this test the min would pull a health above a lowered maximum down to it.
  if (current_health < get_max_health()) {
    current_health = std::min(current_health + value(StatKey::health_regen), get_max_health());
  }
}

}  // namespace game
