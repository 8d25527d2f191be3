/*
 * Builds the mage from its child nodes and ties them together through signals. Each frame stores
 * the input as a direction, and the physics step turns it, together with any knockback left by a
 * hit, into motion. Learned spells are listed here by handle beside the container that makes them;
 * items and timed consumables are records that are also handed to the stats. Changed modifiers
 * count once stats->apply_modifiers has run, and its signal leads back to sync_stats, which
 * updates walk speed, pick radius and dash state. The refresher consumables undo purchases and
 * give back points or coins.
 */
#include "src/player/player.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/property_field.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_sheet.h"
#include "src/classes/data_formatter.h"
#include "src/classes/item_data.h"
#include "src/components/drop/pickable.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/components/input_controller/input_controller.h"
#include "src/components/slot_bars/item_slots.h"
#include "src/components/stats/content_record.h"
#include "src/components/stats/stats.h"
#include "src/core/database.h"
#include "src/core/entities.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/targets.h"
#include "src/player/base_caster.h"
#include "src/player/casters_container.h"

namespace game {
namespace {

const engine::SceneRegistration kPlayerScene{Player::SCENE, [] { return std::make_unique<Player>(); }};

constexpr const char* MAGE_SHEET = "assets/sprites/player/mage.json";
constexpr const char* PLAYER_SHADOW_SHEET = "assets/sprites/shadow_small.json";

uint32_t player_layer_bit(const char* name) {
  // Turns a layer number into its mask bit: layer 3 gives 1 << 3 = 8.
  return 1u << global().get_layer(name);
}

template <class Map>
auto find_key(Map& map, const std::string& key) {
  // Searches a list of key and value pairs from the front and returns end() when the key is
  // absent, so callers compare with end() before using the result.
  return std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first == key; });
}

}  // namespace

double Player::experience_for_level(int level) {
  // The rate per level rises in steps and multiplies the whole level, so the need jumps at each
  // step: level 4 needs 4 * 30 = 120, level 5 needs 5 * 50 = 250, and level 10 needs 10 * 100 =
  // 1000.
  const double per_level = level < 5 ? 30 : level < 10 ? 50 : level < 15 ? 100 : level < 20 ? 200 : 400;
  return level * per_level;
}

Player::Player() : engine::KinematicBody2D("player") {
  // The body stops at walls only; enemies are kept off by their own soft collision.
  set_collision_layer(player_layer_bit("player"));
  set_collision_mask(1u);

  stats = add_child(std::make_unique<Stats>());
  shadow = add_child(std::make_unique<engine::Sprite>("shadow"));
  engine::SpriteSheet::load(PLAYER_SHADOW_SHEET)->apply(*shadow);
  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  const std::shared_ptr<const engine::SpriteSheet> sheet = engine::SpriteSheet::load(MAGE_SHEET);
  sheet->apply(*animated_sprite);
  // The mage gets its own copy of the frames because sync_stats rewrites the walk speed in them;
  // the loaded sheet keeps its original. The sheet's walk speed is remembered as the base for that
  // scaling.
  frames_ = std::make_shared<engine::SpriteFrames>(*sheet->frames());
  if (const engine::SpriteFrames::Animation* walk = frames_->find("walk")) base_walk_speed_ = walk->speed;
  animated_sprite->frames = frames_;
  animated_sprite->play("idle");

  pick_area = add_child(std::make_unique<engine::Area2D>("pick_area"));
  pick_area->set_collision_layer(player_layer_bit("pick_area"));
  pick_area->set_collision_mask(player_layer_bit("drop"));
  // Drops notice it; it need not notice them.
  pick_area->set_monitoring(false);
  pick_area_shape = pick_area->add_child(engine::CollisionShape2D::circle(24.0f));

  casters_container = add_child(std::make_unique<CastersContainer>());
  input_controller = add_child(std::make_unique<InputController>());
  hurt_box = add_child(std::make_unique<HurtBox>());
  hurt_box->set_collision_layer(player_layer_bit("player_hurt"));
  hurt_box->set_collision_mask(0);
  hurt_box->set_monitoring(false);
  hurt_box->sprite_path = "../animated_sprite";
  hurt_box->position = {0.0f, -9.0f};
  hurt_box_collision = hurt_box->add_child(engine::CollisionShape2D::rectangle({5.0f, 8.0f}));

  // The feet: walls stop the mage where its shadow meets them.
  collision_shape = add_child(engine::CollisionShape2D::circle(4.0f));
  collision_shape->position = {0.0f, -2.0f};

  camera_2d = add_child(std::make_unique<engine::Camera2D>("camera_2d"));
  camera_2d->make_current();
  // Hidden until the start effect ends.
  hide();
}

Player::~Player() = default;

const engine::PropertyTable& Player::class_properties() {
  static const engine::PropertyTable table{
      &engine::KinematicBody2D::class_properties(),
      {engine::Property{
           "state", [](const Object& o) { return engine::Value(int(static_cast<const Player&>(o).state)); },
           [](Object& o, const engine::Value& v) {
             // A value that is not an integer is refused and leaves the state as it was.
             if (!v.is_number_integer()) return false;
             static_cast<Player&>(o).state = STATES(v.get<int>());
             return true;
           }},
       engine::field("level", &Player::level), engine::field("experience", &Player::experience),
       engine::field("next_level_exp", &Player::next_level_exp), engine::field("coins", &Player::coins),
       engine::field("upgrade_points", &Player::upgrade_points), engine::field("velocity", &Player::velocity),
       engine::field("dashing", &Player::dashing), engine::field("accerelation", &Player::accerelation)}};
  return table;
}

// ---- Start ----

void Player::_ready() {
  Global& hub = global();
  // The handlers are connected before the character record is applied, so a signal emitted while
  // it is applied already reaches them.
  hub.enemy_died.connect(this, &Player::_on_enemy_died);
  stats->hitted_signal.connect(this, &Player::_on_stats_hitted);
  stats->health_changed.connect(this, [] { global().player_health_changed.emit(); });
  stats->deaded.connect(this, &Player::die);
  stats->modifiers_applied.connect(this, &Player::_on_stats_modifiers_applied);
  stats->modifier_removed.connect(this, &Player::_on_stats_modifier_removed);
  if (const engine::Value* record = database().get("char_" + id)) {
    content_record::apply_character(*this, *record);
  } else {
    engine::log_error("Invalid character id: " + id);
  }
  // Also sets the first threshold, experience_for_level(1) = 30. It comes after the record, so the
  // mage starts at level 1 whatever the record holds.
  set_level(1);
  sync_stats();
  show_to_formatter();
}

void Player::show_to_formatter() {
  // The screens' texts fill in the mage's own numbers; after the mage is gone they have none.
  const engine::Handle<Player> self = handle<Player>();
  data_formatter().set_player_source(
      {.stats =
           [self] {
             engine::Value fields = engine::Value::object();
             const Player* mage = self.get();
             if (!mage || !mage->stats) return fields;
             const engine::PropertyTable& table = mage->stats->property_table();
             for (std::string_view name : table.names()) {
               if (std::optional<engine::Value> v = mage->stats->get(name)) fields[std::string(name)] = *v;
             }
             return fields;
           },
       .active_stack = [self](std::string_view consumable_id) -> std::optional<int> {
         const Player* mage = self.get();
         if (!mage) return std::nullopt;
         for (const auto& [id, record] : mage->items) {
           // Gives a number just for a consumable that is still in `items`, which is where
           // add_consumable lists the ones with a duration.
           if (id != consumable_id) continue;
           if (const auto* consumable = dynamic_cast<const ConsumableData*>(record.get())) {
             return consumable->current_stack_length();
           }
         }
         return std::nullopt;
       }});
}

void Player::set_level(int value) {
  level = value;
  next_level_exp = experience_for_level(value);
  global().log_player_level(value);
}

void Player::add_coins(double amount) {
  // The fraction is cut toward zero, so 2.9 adds 2 and -2.9 takes 2. The signal carries this
  // change, not the new total.
  const int whole = int(std::trunc(amount));
  coins += whole;
  global().player_coins_changed.emit(whole);
}

void Player::die() {
  // queue_free leaves the node alive for a while, so another deadly hit may still arrive; the test
  // keeps the death signal to one. The state is set before the signal, so listeners already see
  // DEAD.
  if (state == STATES::DEAD) return;
  state = STATES::DEAD;
  global().player_deaded.emit();
  queue_free();
}

// ---- Experience ----

void Player::_on_enemy_died(engine::Node* body) {
  const auto* enemy = dynamic_cast<const Fighter*>(body);
  // A body that is not a Fighter is worth nothing, yet the experience signal below still goes out.
  const double worth = enemy ? enemy->death_experience() : 0.0;
  experience += worth * stats->value(StatKey::experience_factor);
  bool gained = false;
  // One kill can bring several levels. With 100 gained at level 1, 30 is taken and 70 remains,
  // then level 2 takes 60 and 10 remains, short of the 90 for level 3: two levels and 20 points.
  while (experience >= next_level_exp) {
    upgrade_points += 10;
    // Must come before set_level, which replaces next_level_exp with the next level's need.
    experience -= next_level_exp;
    set_level(level + 1);
    gained = true;
  }
  Global& hub = global();
  // Announced once after the loop, however many levels were gained, so listeners read the final
  // level and points. The effects are likewise added once, in a deferred call.
  if (gained) {
    hub.player_level_changed.emit();
    hub.player_upgrade_points_changed.emit();
    call_deferred([this] { add_levelup_effects(); });
  }
  hub.player_exp_changed.emit();
}

void Player::add_levelup_effects() {
  Global& hub = global();
  if (std::unique_ptr<engine::Node> effect = hub.create_levelup_effect()) {
    engine::Node* placed = add_child(std::move(effect));
    // Places the effect right after the stats node, ahead of the shadow and the sprite in the
    // child order.
    move_child(placed, size_t(stats->get_index() + 1));
  }
  if (std::unique_ptr<engine::Node> text = hub.create_levelup_text()) add_child(std::move(text));
}

// ---- Movement ----

void Player::play_animation(const char* name) {
  // A sheet that failed to load is reported once, not every frame.
  if (!frames_->has_animation(name)) return;
  // Called every frame, so it starts the animation only when another one is set or this one has
  // stopped; a running one goes on undisturbed.
  if (animated_sprite->get_animation() != name || !animated_sprite->is_playing()) animated_sprite->play(name);
}

void Player::_process(double) {
  if (state == STATES::DEAD || state == STATES::SPAWNING) return;
  // Kept in a member because _physics_process steers by it.
  direction = input_controller->get_value();
  if (direction != engine::Vec2{}) {
    last_direction = direction;
    play_animation("walk");
  } else if (!dashing) {
    // A dash without steering keeps whatever animation it began with.
    play_animation("idle");
  }
  // Moving straight up or down leaves the facing as it was.
  if (direction.x != 0.0f) {
    animated_sprite->flip_h = direction.x < 0.0f;
    shadow->position.x = animated_sprite->flip_h ? 1.0f : 0.0f;
  }
}

void Player::_physics_process(double) {
  if (state == STATES::DEAD || state == STATES::SPAWNING) return;
  // Each step replaces the velocity by the push, which then shrinks by a tenth until it falls
  // below 10 and stops. A force of 20 pushes for seven steps, the last at about 10.6.
  if (knockback_force != 0.0) {
    velocity = knockback_direction * float(knockback_force);
    knockback_force *= 0.9;
    if (knockback_force < 10.0) knockback_force = 0.0;
  }
  const bool moving = direction != engine::Vec2{};
  // Steering is added to a knockback instead of waiting for its end. Standing still without a dash
  // or a push also comes here, where the zero direction adds nothing.
  if ((!dashing && knockback_force == 0.0) || moving) {
    velocity += direction * float(accerelation);
  } else if (dashing) {
    // A dash keeps going the last way the player steered.
    velocity += last_direction * float(accerelation);
  }
  // The cap is left out during a knockback, so a hard hit can throw the mage faster than it walks.
  if (knockback_force == 0.0) velocity = velocity.limit_length(float(stats->value(StatKey::move_speed)));
  velocity = move_and_slide(velocity);
  // Applied after the move, so it lowers the speed the next step starts from: at a friction of
  // 0.2, a speed of 100 becomes 80. Without input the mage therefore slides to rest.
  velocity *= float(1.0 - friction);
}

void Player::_on_stats_hitted(const HitRecord& result) {
  // Points from the hit toward the mage, so the push leads away from it. A new hit replaces a push
  // in progress, and one without knockback ends it.
  knockback_direction = (get_global_position() - result.position).normalized();
  knockback_force = result.damage_knockback;
  global().log_player_damage_taken(result.damage);
}

// ---- Stats ----

void Player::apply_modifiers() {
  stats->apply_modifiers();
}

engine::Value Player::get_attributes() const {
  return content_record::attribute_values(*stats);
}

void Player::set_stats_record(const engine::Value& stats_record) {
  // Wraps the stats in a record of their own, so they go through the same code as those of the
  // character loaded at start.
  content_record::apply_character(*this, {{"stats", stats_record}});
}

void Player::refresh_stats() {
  content_record::refresh_character(*stats);
}

Player* Player::of(const FighterHandle& handle) {
  // Null when the fighter is gone and also when it is not the player.
  return dynamic_cast<Player*>(handle.get());
}

void Player::_on_stats_modifiers_applied() {
  sync_stats();
}

void Player::sync_stats() {
  const double raw_speed = stats->get_raw_value(StatKey::move_speed);
  // Keeps the steps in time with the ground: with a raw speed of 80 raised to 120, an animation
  // speed of 10 becomes 15. A raw speed of 0 keeps the base speed, which avoids a division by
  // zero.
  const double walk_speed =
      raw_speed > 0.0 ? base_walk_speed_ * stats->value(StatKey::move_speed) / raw_speed : base_walk_speed_;
  // Rewritten only when the speed differs, so a recomputation that leaves it unchanged does not
  // touch the animation.
  if (const engine::SpriteFrames::Animation* walk = frames_->find("walk");
      walk && walk->speed != walk_speed) {
    frames_->add_animation("walk", walk->frames, walk_speed, walk->loop);
  }
  // The stat is a diameter: a value of 60 gives a circle of radius 30.
  pick_area_shape->set_circle(float(stats->value(StatKey::pick_area) * 0.5));
  // Derived from the modifier at each recomputation, so a dash begins and ends with the modifier
  // and not by a switch of its own.
  dashing = stats->get_modifier("dash") != nullptr;
  if (stats->get_modifier("absolute_chaos")) {
    animated_sprite->set_shader_param("border_color", engine::Color::from_string("#78329b"));
    animated_sprite->set_shader_param("add_border", true);
  } else {
    animated_sprite->set_shader_param("add_border", false);
  }
}

void Player::_on_stats_modifier_removed(const std::shared_ptr<DataRecord>& data) {
  assert(data && "the stats hand over the removed modifier's record");
  if (!data) return;
  // add_consumable lists its copies under the record's id, the key searched here, so a consumable
  // leaves the list when the stats drop its modifier. An id that is not listed changes nothing.
  if (auto it = find_key(items, data->id()); it != items.end()) items.erase(it);
}

// ---- Spells ----

BaseCaster* Player::get_spell(const std::string& spell_id) const {
  auto it = find_key(spells, spell_id);
  return it == spells.end() ? nullptr : it->second.get();
}

void Player::cast_spell(std::string_view spell_id) {
  if (BaseCaster* caster = get_spell(std::string(spell_id))) caster->cast();
}

void Player::add_spell(const std::string& spell_id) {
  if (find_key(spells, spell_id) != spells.end()) return;
  // A spell is listed only once its caster exists, so an unknown id leaves no empty entry.
  if (BaseCaster* caster = casters_container->add_caster(spell_id)) spells.emplace_back(spell_id, caster);
}

void Player::remove_spell(const std::string& spell_id) {
  if (auto it = find_key(spells, spell_id); it != spells.end()) spells.erase(it);
  // Asked even when the spell was not listed here, so that the container cannot keep a caster this
  // list has lost.
  casters_container->remove_caster(spell_id);
}

void Player::upgrade_spell(const std::string& spell_id) {
  BaseCaster* caster = get_spell(spell_id);
  // The container keeps only casters that found their record.
  assert((!caster || caster->data) && "a learned spell has its record");
  if (!caster || !caster->data) return;
  caster->upgrade();
  // The level is read back from the record after the upgrade, so the log shows what the record
  // really holds.
  global().log_spell_level(spell_id, caster->data->level());
}

void Player::upgrade_spell(const std::string& spell_id, int next_level) {
  BaseCaster* caster = get_spell(spell_id);
  // The container keeps only casters that found their record.
  assert((!caster || caster->data) && "a learned spell has its record");
  if (!caster || !caster->data) return;
  caster->upgrade(next_level);
  global().log_spell_level(spell_id, caster->data->level());
}

std::vector<SlotPlayer::Owned> Player::owned_spells() const {
  std::vector<Owned> out;
  for (const auto& [spell_id, handle] : spells) {
    // A spell whose caster is gone is left out, which is why reset_spells sweeps the list again
    // afterwards.
    if (BaseCaster* caster = handle.get(); caster && caster->data)
      out.push_back({spell_id, caster->data->level()});
  }
  return out;
}

// ---- Items ----

std::shared_ptr<DataRecord> Player::get_item(const std::string& key) const {
  auto it = find_key(items, key);
  return it == items.end() ? nullptr : it->second;
}

void Player::add_item(const std::string& item_id) {
  if (get_item(item_id)) return;
  std::shared_ptr<ItemData> data = entities().create_item_data(item_id);
  if (!data) return;
  // The level is set before the record reaches the stats and the HUD bar, so both receive it at
  // level 1. Recomputing comes last, when the modifier is in place.
  data->set("level", 1);
  items.emplace_back(item_id, data);
  stats->add_modifier(data);
  global().log_item_level(item_id, 1);
  if (auto* bar = dynamic_cast<ItemSlots*>(global().hud_item_slots.get())) bar->add(*data);
  stats->apply_modifiers();
}

void Player::remove_item(const std::string& item_id) {
  auto it = find_key(items, item_id);
  if (it == items.end()) return;
  // The stats know the item by its prefixed id, while `items` uses the short one. The bar needs
  // the record to find the slot, so the entry goes last. The numbers are not recomputed here; that
  // is left to the caller.
  stats->remove_modifier("item_" + item_id);
  if (auto* bar = dynamic_cast<ItemSlots*>(global().hud_item_slots.get())) bar->release_slot(*it->second);
  items.erase(it);
}

void Player::upgrade_item(const std::string& item_id) {
  if (std::shared_ptr<DataRecord> data = get_item(item_id)) upgrade_item(item_id, data->level() + 1);
}

void Player::upgrade_item(const std::string& item_id, int next_level) {
  std::shared_ptr<DataRecord> data = get_item(item_id);
  if (!data) return;
  // Changes the record that `items` holds in place. The label and the log then show its new level,
  // and apply_modifiers at the end makes the stats recompute.
  data->upgrade(next_level);
  if (auto* bar = dynamic_cast<ItemSlots*>(global().hud_item_slots.get())) {
    if (HudSlot* slot = bar->get_node_from_data(*data); slot && slot->get_label()) {
      slot->get_label()->set_text(std::to_string(data->level()));
    }
  }
  global().log_item_level(item_id, data->level());
  stats->apply_modifiers();
}

std::vector<SlotPlayer::Owned> Player::owned_items() const {
  std::vector<Owned> out;
  for (const auto& [key, data] : items) out.push_back({key, data->level()});
  return out;
}

// ---- Consumables and refunds ----

void Player::add_consumable(const std::shared_ptr<ConsumableData>& data) {
  if (!data) return;
  const std::string consumable_id = data->id();
  Global& hub = global();
  if (data->has("modifier_duration")) {
    if (!get_item(consumable_id)) {
      // The timed effect runs on its own copy, so what happens to it does not alter the record the
      // caller passed in.
      std::shared_ptr<DataRecord> copy = data->duplicate();
      items.emplace_back(consumable_id, copy);
      stats->add_modifier(copy, true);
    } else {
      // Stacks onto or renews the copy in effect.
      stats->add_modifier(data, true);
    }
    stats->apply_modifiers();
  } else {
    stats->apply_consumables({data});
  }
  // The effects chosen by id come on top of the modifiers or instant changes applied above, not in
  // their place.
  if (consumable_id == "consumable_collector_orb") {
    if (engine::Node* drops = hub.drop_container.get()) {
      for (const auto& drop : drops->get_children()) {
        if (auto* pickable = dynamic_cast<Pickable*>(drop.get())) pickable->set_picker(this, 3.0);
      }
    }
  } else if (consumable_id == "consumable_stats_refresher_orb") {
    // The attributes are zeroed before the recomputation, so the derived values follow at once;
    // the points signal comes after both.
    reset_stats_attrs();
    stats->apply_modifiers();
    hub.player_upgrade_points_changed.emit();
  } else if (consumable_id == "consumable_items_refresher_orb") {
    reset_items();
    // reset_items adds to `coins` directly and sends no coin signal itself, so this one is sent
    // with a change of 0.
    hub.player_coins_changed.emit(0);
    stats->apply_modifiers();
  } else if (consumable_id == "consumable_spells_refresher_orb") {
    reset_spells();
    hub.player_upgrade_points_changed.emit();
    stats->apply_modifiers();
  } else if (data->has("current_health") || data->has("max_health")) {
    hub.player_health_changed.emit();
  }
}

void Player::reset_stats_attrs() {
  for (std::string_view attr : STATS_ATTRS) {
    // One point returns per unit of raw value, read before it is zeroed: an attribute at 7 gives 7
    // points. A fraction is dropped.
    upgrade_points += int(stats->get_raw_value(*Stats::stat_key(attr)));
    stats->set_raw_value(attr, 0.0);
  }
}

void Player::reset_items() {
  // The keys are gathered first because remove_item erases from `items`, which would break a loop
  // over it. Consumables are left in effect.
  std::vector<std::string> bought;
  for (const auto& [key, data] : items) {
    if (!key.starts_with("consumable")) bought.push_back(key);
  }
  for (const std::string& key : bought) {
    const int item_level = get_item(key)->level();
    if (const engine::Value* record = database().get("item_" + key)) {
      double paid = engine::value_number(record->value("cost", engine::Value(0)));
      const engine::Value& upgrades = record->value("upgrades", engine::Value::array());
      // Level 1 is paid by the base cost, and each further level by one upgrade entry. At level 3
      // with a cost of 100 and upgrades of 50, 80 and 120, the index starts at min(1, 2) = 1, so
      // 80 and 50 are added and 230 comes back. A level beyond the list stops at its last entry.
      for (int i = std::min(item_level - 2, int(upgrades.size()) - 1); i >= 0; --i) {
        paid += engine::value_number(upgrades[size_t(i)].value("cost", engine::Value(0)));
      }
      coins += int(paid);
    }
    // An item without a database record returns no coins but is removed all the same.
    remove_item(key);
  }
}

void Player::reset_spells() {
  // Works on a copy because remove_spell erases from `spells`. Ten points return per level, so a
  // spell at level 3 gives 30.
  const std::vector<Owned> learned = owned_spells();
  for (const Owned& spell : learned) {
    upgrade_points += 10 * spell.level;
    remove_spell(spell.id);
  }
  // Spells whose caster is gone still leave the list.
  while (!spells.empty()) remove_spell(spells.front().first);
}

// ---- Target queries ----

engine::Node2D* Player::get_closest_target(std::optional<engine::Vec2> position_find,
                                           const std::vector<const engine::Node*>& ignore,
                                           std::optional<double> distance) const {
  // Whatever the caller leaves out falls back to the mage's own position and attack range.
  return targets().get_closest_target(position_find.value_or(get_global_position()), ignore,
                                      distance.value_or(stats->value(StatKey::attack_range)));
}

std::vector<engine::Node2D*> Player::get_random_targets(int size) const {
  return targets().get_random_targets(get_global_position(), {}, size, stats->value(StatKey::attack_range));
}

engine::Node2D* Player::get_random_target() const {
  return targets().get_random_target(get_global_position(), {}, stats->value(StatKey::attack_range));
}

engine::Vec2 Player::get_random_attack_range_position() const {
  // The square root spreads the points evenly over the disc rather than bunching them
  // at its centre.
  const double r = stats->value(StatKey::attack_range) * std::sqrt(engine::rng().randf());
  const double angle = engine::rng().randf_range(0.0, 2.0 * std::numbers::pi);
  return get_global_position() + engine::Vec2::from_angle(float(angle)) * float(r);
}

engine::Vec2 Player::get_view_size() const {
  const engine::ScreenSize screen = engine::current_screen_size();
  // The zoom multiplies the visible area: a screen of 320 by 180 at zoom 2 shows 640 by 360 world
  // units.
  return engine::Vec2{float(screen.width), float(screen.height)} * camera_2d->zoom;
}

}  // namespace game
