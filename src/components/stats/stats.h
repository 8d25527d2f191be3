#pragma once
// The component every combatant carries as its child "stats": raw stat values, the
// effective values derived from the six attributes and from the modifier records held,
// hits (evasion, armour, magic resistance, health), health regeneration, and the
// bookkeeping of timed modifiers. Writers never change derived values piecemeal: they set
// raw values or change the modifier list and ask for a recomputation, which runs at most
// once per frame and rebuilds every derived value from scratch.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/timer.h"
#include "engine/core/value_json.h"
#include "src/components/stats/hit_record.h"

namespace game {

class DataRecord;
class TimedModifier;

// The stats that have a raw value; the only names modifier records act on.
enum class StatKey {
  move_speed,
  max_health,
  health_regen,
  pick_area,
  spell_area,
  strength,
  vitality,
  intelligence,
  agility,
  dexterity,
  luck,
  flee,
  armor,
  attack_range,
  attack_speed,
  magic_damage,
  physical_damage,
  range_damage,
  healing_effectiveness,
  cooldown_reduction,
  armor_reduction,
  status_resistance,
  magic_resistance,
  evasion,
  experience_factor,
  drop_proc_chance_factor,
  collect_coin_factor,
};
// Counted from the last key: one added after it moves this to the new last.
inline constexpr size_t STAT_KEY_COUNT = size_t(StatKey::collect_coin_factor) + 1;

class Stats : public engine::Node {
 public:
  // `raw_key`: the names of StatKey, in its order.
  static const std::array<std::string_view, STAT_KEY_COUNT> RAW_KEY;
  static std::optional<StatKey> stat_key(std::string_view name);

  Stats();
  ~Stats() override;

  // ---- Stat fields ----
  double value(StatKey key) const { return values_[size_t(key)]; }
  // Through the assignment rules: move speed stops at 0, pick and spell area are whole,
  // health regeneration drives its timer.
  void set_value(StatKey key, double v);
  double get_max_health() const { return value(StatKey::max_health); }

  double current_health = 0.0;  // write through set_current_health
  void set_current_health(double v);
  // Seconds between two shots at attack speed 100.
  double attack_time = 1.0;
  // Derived: seconds between two shots of a volley.
  double attack_speed_time = 0.0;

  // Per-attribute factors, set from the content record.
  double max_health_per_str = 0, max_health_per_vit = 0, health_regen_per_vit = 0,
         healing_effectiveness_per_vit = 0, armor_per_str = 0, armor_per_agi = 0,
         magic_resistance_per_int = 0, cooldown_reduction_per_dex = 0, magic_damage_per_int = 0,
         physical_damage_per_str = 0, range_damage_per_dex = 0, flee_per_luck = 0, attack_range_per_dex = 0,
         move_speed_per_agi = 0, attack_speed_per_agi = 0, attack_speed_per_dex = 0;

  // ---- Raw values ----
  // Assigns the field (through its rule), keeps the result as its raw value and asks for
  // a recomputation. Any field may be named; only raw keys are touched by modifiers.
  // False for a name that is not a field.
  bool set_raw_value(std::string_view name, double v);
  double get_raw_value(StatKey key) const { return raw_[size_t(key)]; }
  // Every raw value by name, extra names included.
  engine::Value raw_value() const;

  // ---- Modifiers ----
  using Record = std::shared_ptr<DataRecord>;
  // The record now held for its id, or null when its proc chance failed. A plain
  // dictionary is wrapped into an ItemData. Changes no stat by itself.
  Record add_modifier(const Record& data, bool icon = false);
  Record add_modifier(const engine::Value& data, bool icon = false);
  // Changes no stat by itself; an id that is not held changes nothing.
  void remove_modifier(const std::string& id);
  Record get_modifier(std::string_view id) const;
  // Held records in the order their ids were first added (the order they apply in).
  const std::vector<std::pair<std::string, Record>>& modifiers() const { return modifiers_; }
  // Changes whenever a modifier joins or leaves the held list, so that a reader of the
  // list may keep what it found there until then.
  uint32_t modifiers_revision() const { return modifiers_revision_; }
  engine::Handle<TimedModifier> get_modifier_node(std::string_view id) const;

  // Asks for a recomputation in the next per-frame update; requests merge.
  void apply_modifiers();
  // Recomputes now.
  void _apply_modifiers();

  // ---- Hits and healing ----
  // True when the hit landed. Lowers `result.damage` in place.
  bool hitted(HitRecord& result);
  // Consumables without duration: each field the record names gets its value added
  // (health with the healing bonus). Raw values stay: the gain lasts to the next recomputation.
  void apply_consumables(const std::vector<Record>& records);

  engine::Signal<const HitRecord&> hitted_signal;
  engine::Signal<> health_changed;
  engine::Signal<> deaded;
  engine::Signal<> modifiers_applied;
  engine::Signal<const Record&> modifier_added;
  engine::Signal<const Record&> modifier_removed;

  engine::Handle<engine::Node> parent;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  void _apply_attrs_before_modifier();
  void _apply_attrs_after_modifier();
  void _on_modifier_removed(const std::string& id, const Record& record);
  void _on_modifier_node_timeout(const engine::Handle<TimedModifier>& node, const std::string& id);
  void _health_regen_timer_timeout();
  double _get_modifier_duration(const DataRecord& record) const;
  void set_health_regen(double v);
  void add_value(StatKey key, double delta) { set_value(key, value(key) + delta); }
  void apply_record(const DataRecord& record);
  void retire_node(const std::string& id);

  std::array<double, STAT_KEY_COUNT> values_{};
  std::array<double, STAT_KEY_COUNT> raw_{};
  // Raw values of fields outside the raw keys.
  std::vector<std::pair<std::string, double>> extra_raw_;

  std::vector<std::pair<std::string, Record>> modifiers_;
  uint32_t modifiers_revision_ = 0;
  std::vector<std::pair<std::string, engine::Handle<TimedModifier>>> modifier_node_;
  std::vector<std::string> modifier_added_;
  std::vector<std::pair<std::string, Record>> modifier_removed_;
  std::vector<std::pair<std::string, Record>> removing_;  // reused by the recomputation

  engine::Handle<engine::Timer> health_regen_timer_;
  bool recompute_requested_ = false;
};

}  // namespace game
