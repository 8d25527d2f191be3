#pragma once
// The common part of every spell the player owns: a node under the player's casters
// container that holds the spell's record and level, derives its cooldown, damage and
// shot spacing from the player's stats, drives its HUD slot's gauge, and passes the
// record's modifiers to the nodes it fires. It also runs the two casting cycles the
// kinds share: autocast (charge, then a volley of shots) and ultimate (count, become
// ready, cast on the player's press, run for `duration`).
//
// A kind sets its id and makes its data on construction (the constructor does both),
// calls `process_autocast` or `process_ultimate` from its per-frame update, and says
// what a shot is. Its own start step runs after this one: override `_ready` and call
// BaseCaster::_ready first.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/node2d.h"
#include "engine/core/timer.h"
#include "engine/math/vec2.h"
#include "engine/ui/range.h"
#include "src/classes/spell_data.h"
#include "src/components/stats/hit_record.h"

namespace game {

class Player;
class HudSlot;

class BaseCaster : public engine::Node, public SpellSource {
 public:
  // `spell_id` without its "spell_" prefix; also the node's name.
  explicit BaseCaster(std::string spell_id);

  std::string id;
  const std::string& credited_spell() const override { return id; }
  // Null when the content has no such spell (logged); the caster then does nothing.
  std::shared_ptr<SpellData> data;
  // The HUD slot and its gauge; null without a HUD.
  engine::Handle<HudSlot> icon_node;
  engine::Handle<engine::ui::Range> cooldown_node;
  // The player; set by the container before the caster enters the scene.
  engine::Handle<Player> caster;

  // Effective values, from the record and the player's stats.
  double cooldown = 0.0;
  double damage = 0.0;
  double attack_speed_time = 0.0;

  // Autocast cycle: seconds counted toward the cooldown, seconds since the last shot
  // (the shot timer), shots of the current volley.
  double cooldown_elapsed = 0.0;
  double aspd_ellapsed = 0.0;
  int projectiles = 0;
  // The enemy a targeted kind shoots at during a volley.
  engine::Handle<engine::Node2D> target;

  // Ultimate cycle: the effect runs; the spell is ready.
  bool casting = false;
  bool allow_cast = false;

  void create_data();
  // Takes a HUD spell slot; its gauge starts full.
  void create_icon();
  // The gauge's value, then its maximum (the cooldown).
  void update_cooldown(double value);
  // The gauge's maximum, then its value: full.
  void reset_cooldown();
  const std::shared_ptr<SpellData>& get_data() const { return data; }
  bool has_upgrade() const;
  // To `next_level`, or one level up; the gauge fills and the slot shows the level.
  void upgrade(std::optional<int> next_level = std::nullopt);
  // Cooldown (0 while "absolute_chaos" runs), damage and shot spacing from the player.
  virtual void sync_stats_update();
  // The record's "intern" modifiers set the node's fields of their keys; the others
  // become the node's `modifiers` list (a node without that field ignores them).
  static void add_modifiers_to_node(const DataRecord& data_source, engine::Object& node);

  // Ultimates: starts the effect when ready and not already casting. Autocast kinds
  // ignore it.
  void cast();
  // Ends a running effect now, as its duration would (a spell refund during a dash):
  // whatever the effect changed on the player is put back.
  void end_cast();

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;

  // Whether a time counted in frame lengths has reached `wanted`, with a hair of slack.
  static bool reached(double counted, double wanted);

  // ---- Autocast ----
  // Nothing while the player spawns; charging while the cooldown is not reached, else `_fire`.
  void process_autocast(double delta);
  // The common firing rule: a shot when the shot timer reached `shot_delay` and the
  // volley is not complete; the volley ends after `volley_size` shots.
  virtual void _fire(double delta);
  virtual double shot_delay() const { return attack_speed_time; }
  virtual int volley_size() const;
  // A targeted kind takes a target for the volley when it holds none.
  virtual void _find_target() {}
  // One shot; false when it failed (no valid target) and is to be tried again.
  virtual bool _shoot() { return false; }
  // Shot count, shot timer and counted time back to 0, the target forgotten, a full gauge.
  void reset_volley();
  // Holds the player's closest target when no live one is held.
  void hold_closest_target();

  // ---- Ultimate ----
  // Nothing while the player spawns; counts, becomes ready (its sound once), shows the
  // gauge, and casts on a press of "cast_ultimate".
  void process_ultimate(double delta);
  virtual void _start_effect() {}
  virtual void _end_effect() {}

  // The player when it still exists and the caster has its data.
  Player* owner() const;

 private:
  engine::Timer* duration_timer_ = nullptr;
};

}  // namespace game
