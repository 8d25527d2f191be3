#pragma once
// The mage: the body the player steers, and the owner of the run's progress (level,
// experience, coins, upgrade points, learned spells as casters, bought items and the
// timed consumables in effect). It turns enemy deaths into experience and level-ups,
// applies consumables, refunds attributes, items and spells, moves with acceleration,
// friction, a speed limit and knock-back, and answers its spells' target queries
// within its attack range. Its combat numbers live in its child "stats".

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/camera_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frames.h"
#include "src/classes/consumable_data.h"
#include "src/classes/global_enums.h"
#include "src/components/drop/drop_taker.h"
#include "src/core/fighter.h"
#include "src/core/hud_player.h"
#include "src/core/slot_player.h"

namespace game {

class BaseCaster;
class CastersContainer;
class DataRecord;
class HurtBox;
class InputController;
class Stats;
struct HitRecord;

class Player : public engine::KinematicBody2D,
               public Fighter,
               public DropTaker,
               public SlotPlayer,
               public HudPlayer {
 public:
  static constexpr const char* SCENE = "src/player/player";
  // The experience the mage needs to leave `level`.
  static double experience_for_level(int level);

  Player();
  ~Player() override;

  // The character; its content record is "char_" + id.
  std::string id = "mage";
  int level = 1;
  double experience = 0.0;
  double next_level_exp = 30.0;
  // A run starts with nothing: both are earned (kills, level-ups) and spent.
  int coins = 0;
  int upgrade_points = 0;
  // Short spell id -> caster, in the order learned.
  std::vector<std::pair<std::string, engine::Handle<BaseCaster>>> spells;
  // Short item id -> its record; full id ("consumable_...") -> each timed consumable in effect.
  std::vector<std::pair<std::string, std::shared_ptr<DataRecord>>> items;

  // Speed added per physics tick in the input direction, and the share lost per tick.
  int accerelation = 40;
  double friction = 0.15;
  engine::Vec2 direction;
  engine::Vec2 last_direction;
  engine::Vec2 velocity;
  double knockback_force = 0.0;
  engine::Vec2 knockback_direction;
  // A "dash" modifier is active.
  bool dashing = false;
  STATES state = STATES::SPAWNING;

  // Children, made with the player and living as long as it.
  Stats* stats;
  engine::AnimatedSprite* animated_sprite;
  engine::Sprite* shadow;
  engine::Area2D* pick_area;
  engine::CollisionShape2D* pick_area_shape;
  CastersContainer* casters_container;
  InputController* input_controller;
  HurtBox* hurt_box;
  // The hurt box's shape: a dash switches it off.
  engine::CollisionShape2D* hurt_box_collision;
  engine::CollisionShape2D* collision_shape;
  engine::Camera2D* camera_2d;

  // ---- Progress ----
  int get_level() const override { return level; }
  // Also sets the experience the next level needs and logs the level.
  void set_level(int value) override;
  int get_coins() const override { return coins; }
  void set_coins(int value) override { coins = value; }
  int get_upgrade_points() const override { return upgrade_points; }
  void set_upgrade_points(int value) override { upgrade_points = value; }
  double get_experience() const override { return experience; }
  double get_next_level_exp() const override { return next_level_exp; }
  bool is_sprite_flip_h() const override { return animated_sprite->flip_h; }
  // Whole coins (fractions are cut off); announces the amount gained.
  void add_coins(double amount) override;
  // Once: DEAD, announced, freed at the end of the frame.
  void die();

  // ---- Spells (short ids: "light_ball") ----
  void add_spell(const std::string& spell_id) override;
  void remove_spell(const std::string& spell_id);
  // One level up.
  void upgrade_spell(const std::string& spell_id);
  void upgrade_spell(const std::string& spell_id, int next_level) override;
  BaseCaster* get_spell(const std::string& spell_id) const;
  // The HUD's ultimate button: the caster refuses while its spell is not ready.
  void cast_spell(std::string_view spell_id) override;
  std::vector<Owned> owned_spells() const override;

  // ---- Items (short ids; the modifier id is "item_" + id) ----
  void add_item(const std::string& item_id) override;
  void remove_item(const std::string& item_id);
  void upgrade_item(const std::string& item_id);
  void upgrade_item(const std::string& item_id, int next_level) override;
  std::shared_ptr<DataRecord> get_item(const std::string& key) const;
  std::vector<Owned> owned_items() const override;

  // ---- Consumables and refunds ----
  void add_consumable(const std::shared_ptr<ConsumableData>& data) override;
  // One upgrade point back per attribute point; the attributes go to 0.
  void reset_stats_attrs();
  // Everything paid for each item and its levels back in coins; the items go.
  void reset_items();
  // Ten points per spell level back; every spell goes, the first one too.
  void reset_spells();

  // ---- Target queries within the attack range ----
  engine::Node2D* get_closest_target(std::optional<engine::Vec2> position_find = std::nullopt,
                                     const std::vector<const engine::Node*>& ignore = {},
                                     std::optional<double> distance = std::nullopt) const;
  std::vector<engine::Node2D*> get_random_targets(int size = 1) const;
  engine::Node2D* get_random_target() const;
  // A uniformly random point of the disc of radius `attack_range` around the player.
  engine::Vec2 get_random_attack_range_position() const;
  // The part of the world its camera shows.
  engine::Vec2 get_view_size() const;

  // Asks the stats to recompute at the end of the frame.
  void apply_modifiers();

  // ---- Fighter ----
  engine::Node2D& fighter_node() override { return *this; }
  const std::string& fighter_id() const override { return id; }
  STATES get_state() const override { return state; }
  void set_state(STATES value) override { state = value; }
  Stats* get_stats() const override { return stats; }
  HurtBox* get_hurt_box() const override { return hurt_box; }

  // ---- SlotPlayer: the stats ----
  engine::Value get_attributes() const override;
  void set_stats_record(const engine::Value& stats_record) override;
  void refresh_stats() override;

  // The registered body when it is the mage (null when there is none, or a stand-in in
  // a test).
  static Player* of(const FighterHandle& handle);

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _process(double delta) override;
  void _physics_process(double delta) override;

 private:
  void _on_enemy_died(engine::Node* body);
  void _on_stats_hitted(const HitRecord& result);
  void _on_stats_modifiers_applied();
  void _on_stats_modifier_removed(const std::shared_ptr<DataRecord>& data);
  void sync_stats();
  void play_animation(const char* name);
  void add_levelup_effects();
  void show_to_formatter();

  // The player's own copy of the mage's animations: the walk speed follows move speed.
  std::shared_ptr<engine::SpriteFrames> frames_;
  double base_walk_speed_ = 10.0;
};

}  // namespace game
