/*
 * Turns the running scene into plain numbers and lists that the bot's planning can read without
 * touching a node. One look copies the mage's state, then walks the enemy group, the entity
 * container and the drop container, skipping nodes that are queued for deletion. The line-of-sight
 * test then works from the map query that the look stored.
 */
#include "src/main/bot_view.h"

#include "src/components/drop/drop.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/enemies/bosses/centipede_boss/centipede_boss.h"
#include "src/enemies/projectiles/ball/ball_projectile.h"
#include "src/enemies/target_base/target_base.h"
#include "src/main/main.h"
#include "src/maps/game_map.h"
#include "src/player/player.h"

namespace game {

namespace {

constexpr float COIN_WORTH = 0.2f;
constexpr float CONSUMABLE_WORTH = 1.0f;
constexpr const char* HEALING = "consumable_potion_of_healing";

// A behaviour may be listed as a bare string or as an object with an "id"; both forms count. Data
// without a "behaviours" array has none.
bool has_behaviour(const engine::Value& data, const char* id) {
  const engine::Value* list = data.is_object() && data.contains("behaviours") ? &data["behaviours"] : nullptr;
  if (!list || !list->is_array()) return false;
  for (const engine::Value& entry : *list) {
    if (entry.is_string() && entry.get<std::string>() == id) return true;
    if (entry.is_object() && entry.value("id", "") == id) return true;
  }
  return false;
}

float speed_of(const BehaviourHost& host) {
  if (host.state == STATES::SPAWNING || !host._can_move()) return 0.0f;
  return float(host.get_move_speed());
}

}  // namespace

bool BotView::look(const engine::SceneTree& tree) {
  // Cleared before the mage is checked, so a failed look leaves empty lists, while the other
  // fields keep their values from the look before.
  enemies.clear();
  shots.clear();
  pickups.clear();
  Global& hub = global();
  const auto* mage = Player::of(hub.player);
  if (!mage || mage->state == STATES::DEAD || mage->state == STATES::SPAWNING ||
      mage->is_queued_for_deletion())
    return false;
  at = mage->get_global_position();
  speed = float(mage->stats->value(StatKey::move_speed));
  reach = float(mage->stats->value(StatKey::attack_range));
  const double most = mage->stats->get_max_health();
  health_share = most > 0.0 ? float(mage->stats->current_health / most) : 0.0f;
  bounds = hub.map_bounds;
  const auto* game = dynamic_cast<const Main*>(hub.game.get());
  const GameMap* map = game ? game->map : nullptr;
  // The query holds a bare pointer to the map, so it may be called only while that map lives; each
  // successful look replaces it.
  solid = map ? std::function<bool(engine::Vec2)>([map](engine::Vec2 p) { return map->is_solid_at(p); })
              : std::function<bool(engine::Vec2)>();

  for (engine::Node* node : tree.get_nodes_in_group("enemies")) {
    if (node->is_queued_for_deletion()) continue;
    if (const auto* body = dynamic_cast<const TargetBase*>(node)) {
      if (body->state == STATES::DEAD) continue;
      enemies.push_back({body->get_global_position(), speed_of(*body),
                         has_behaviour(body->data, "melee_attack"), body->state != STATES::SPAWNING});
    } else if (const auto* boss = dynamic_cast<const CentipedeBoss*>(node)) {
      if (boss->state == STATES::DEAD) continue;
      const float boss_speed = speed_of(*boss);
      enemies.push_back({boss->get_global_position(), boss_speed, true, boss->state != STATES::SPAWNING});
      // The chain hurts all along; only the head is aimed at.
      for (const CentipedeBoss::BodyPart& part : boss->body_parts)
        enemies.push_back({part.position, boss_speed, true, false});
    }
  }
  if (engine::Node* entities = hub.entity_container.get()) {
    for (const auto& child : entities->get_children()) {
      if (const auto* shot = dynamic_cast<const BallProjectile*>(child.get());
          shot && !shot->is_queued_for_deletion())
        shots.push_back({shot->get_global_position(), shot->velocity});
    }
  }
  if (engine::Node* drops = hub.drop_container.get()) {
    for (const auto& child : drops->get_children()) {
      const auto* drop = dynamic_cast<const Drop*>(child.get());
      if (!drop || drop->is_queued_for_deletion()) continue;
      float worth = COIN_WORTH;
      // A healing potion gains worth as health falls: 1.0 at full health, 1 + 2 * 0.75 = 2.5 at a
      // quarter. Drops of other kinds keep the coin's worth.
      if (drop->kind() == Drop::Kind::CONSUMABLE)
        worth = CONSUMABLE_WORTH + (drop->id == HEALING ? 2.0f * (1.0f - health_share) : 0.0f);
      pickups.push_back({drop->get_global_position(), worth});
    }
  }
  return true;
}

bool BotView::in_sight(engine::Vec2 from, engine::Vec2 to, float half_width) const {
  if (!solid) return true;
  const float length = from.distance_to(to);
  if (length <= 0.0f) return true;
  const engine::Vec2 along = (to - from) / length;
  // The line's direction turned by a right angle: walking along (1, 0) with a half width of 5
  // gives (0, 5), so the two edges of the corridor are point + side and point - side.
  const engine::Vec2 side = engine::Vec2{-along.y, along.x} * half_width;
  // Samples strictly between the ends: over 10 pixels it looks at 4 and 8. A wall under either end
  // does not block by itself, and points no more than one step apart always see each other.
  for (float step = SIGHT_STEP; step < length; step += SIGHT_STEP) {
    const engine::Vec2 point = from + along * step;
    if (solid(point)) return false;
    if (half_width > 0.0f && (solid(point + side) || solid(point - side))) return false;
  }
  return true;
}

}  // namespace game
