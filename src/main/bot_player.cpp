#include "src/main/bot_player.h"

#include <SDL_keycode.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/enemies/bosses/centipede_boss/centipede_boss.h"
#include "src/enemies/projectiles/ball/ball_projectile.h"
#include "src/main/main.h"
#include "src/maps/game_map.h"
#include "src/player/player.h"

namespace game {

namespace {

constexpr std::array<int, 4> KEYS = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};

// Pushes away from `from`, harder the closer it is.
engine::Vec2 repulsion(engine::Vec2 at, engine::Vec2 from, float radius) {
  const engine::Vec2 away = at - from;
  const float d = away.length();
  if (d >= radius || d <= 0.001f) return {};
  const float closeness = 1.0f - d / radius;
  return away / d * closeness * closeness;
}

engine::Vec2 position_of(const engine::Node& node) {
  return static_cast<const engine::Node2D&>(node).get_global_position();
}

const GameMap* current_map() {
  const auto* game = dynamic_cast<const Main*>(global().game.get());
  return game ? game->map : nullptr;
}

// Whether nothing solid lies on the way from `a` to `b`.
bool in_sight(const GameMap* map, engine::Vec2 a, engine::Vec2 b) {
  const float length = a.distance_to(b);
  for (float step = 8.0f; map && step < length; step += 8.0f) {
    if (map->is_solid_at(a + (b - a) * (step / length))) return false;
  }
  return true;
}

double damage_dealt() {
  double total = 0.0;
  const engine::Value& log = global().log_data;
  if (!log.contains("spell_damage") || !log["spell_damage"].is_object()) return total;
  for (const auto& [spell, damage] : log["spell_damage"].items()) total += engine::value_number(damage);
  return total;
}

}  // namespace

BotPlayer::BotPlayer(BotMode mode) : engine::Node("bot_player"), mode_(mode) {
  // Keeps deciding while a screen pauses the game, so it can go on after a death.
  set_process_mode(engine::ProcessMode::ALWAYS);
}

void BotPlayer::_ready() {
  // The level-up screen would pause the run at every level; the bot has no use for it.
  settings().set_auto_open_upgrade_popup(false);
  global().player_deaded.connect(this, &BotPlayer::_on_player_deaded);
}

std::array<bool, 4> BotPlayer::keys_for(engine::Vec2 direction) {
  const float length = direction.length();
  if (length < 1e-4f) return {};
  const engine::Vec2 d = direction / length;
  // 22.5 degrees either side of an axis counts as that axis alone.
  constexpr float diagonal = 0.3827f;
  return {d.y<-diagonal, d.y> diagonal, d.x<-diagonal, d.x> diagonal};
}

engine::Vec2 BotPlayer::choose_direction() const {
  Global& hub = global();
  const auto* mage = dynamic_cast<const Player*>(hub.player.get());
  if (mode_ != BotMode::KITE || !mage) return {};
  const engine::Vec2 at = mage->get_global_position();
  const GameMap* map = current_map();
  const std::vector<engine::Node*>& enemies = get_tree()->get_nodes_in_group("enemies");

  // Flee what is close and can reach the mage; the nearest enemy is the one to fight.
  engine::Vec2 flee;
  int threats = 0;
  const engine::Node* nearest = nullptr;
  float nearest_distance = 1e9f;
  for (engine::Node* enemy : enemies) {
    if (!enemy->is_node2d()) continue;
    const engine::Vec2 position = position_of(*enemy);
    if (const auto* boss = dynamic_cast<const CentipedeBoss*>(enemy)) {
      for (const CentipedeBoss::BodyPart& part : boss->body_parts)
        flee += repulsion(at, part.position, THREAT_RADIUS);
    }
    if (const float d = at.distance_to(position); d < nearest_distance) {
      nearest_distance = d;
      nearest = enemy;
    }
    const engine::Vec2 push = repulsion(at, position, THREAT_RADIUS);
    if (push == engine::Vec2{} || !in_sight(map, at, position)) continue;
    ++threats;
    flee += push;
  }
  if (engine::Node* entities = hub.entity_container.get()) {
    for (const auto& child : entities->get_children()) {
      if (const auto* shot = dynamic_cast<const BallProjectile*>(child.get())) {
        flee += repulsion(at, shot->get_global_position(), SHOT_RADIUS) * 2.0f;
      }
    }
  }

  // With nothing close, close in on the nearest enemy until it is in reach and in sight.
  engine::Vec2 engage;
  const float reach = float(mage->stats->value(StatKey::attack_range));
  if (nearest && threats == 0) {
    const engine::Vec2 target = position_of(*nearest);
    if (nearest_distance > reach * ENGAGE_SHARE || !in_sight(map, at, target))
      engage = (target - at).normalized();
  }

  // The edges and corners of the map trap a fleeing mage: keep off them.
  const engine::Rect2& bounds = hub.map_bounds;
  engine::Vec2 edges;
  edges.x += std::max(0.0f, 1.0f - (at.x - bounds.position.x) / EDGE_MARGIN);
  edges.x -= std::max(0.0f, 1.0f - (bounds.end().x - at.x) / EDGE_MARGIN);
  edges.y += std::max(0.0f, 1.0f - (at.y - bounds.position.y) / EDGE_MARGIN);
  edges.y -= std::max(0.0f, 1.0f - (bounds.end().y - at.y) / EDGE_MARGIN);

  // The nearest drop that lies away from danger.
  engine::Vec2 gather;
  if (engine::Node* drops = hub.drop_container.get()) {
    float best = 1e9f;
    for (const auto& child : drops->get_children()) {
      if (!child->is_node2d() || child->is_queued_for_deletion()) continue;
      const engine::Vec2 drop = position_of(*child);
      const float d = at.distance_to(drop);
      if (d >= best) continue;
      bool safe = true;
      for (engine::Node* enemy : enemies) {
        if (enemy->is_node2d() && position_of(*enemy).distance_to(drop) < 40.0f) safe = false;
      }
      if (!safe) continue;
      best = d;
      gather = (drop - at) / std::max(d, 1.0f);
    }
  }

  engine::Vec2 want = flee * 3.0f + edges * 2.0f + gather * (threats > 3 ? 0.3f : 0.8f) + engage * 0.5f;
  if (want.length() < 0.05f && !nearest) {
    // Nothing to flee, fetch or fight: back toward the middle, where there is room to run.
    const engine::Vec2 home = bounds.center() - at;
    if (home.length() > 120.0f) want = home.normalized() * 0.5f;
  }
  return steer_around(want);
}

engine::Vec2 BotPlayer::steer_around(engine::Vec2 want) const {
  const GameMap* map = current_map();
  const auto* mage = dynamic_cast<const Player*>(global().player.get());
  if (!map || !mage || want == engine::Vec2{}) return want;
  const engine::Vec2 at = mage->get_global_position();
  const float base = want.angle();
  for (float turn : {0.0f, 0.6f, -0.6f, 1.2f, -1.2f, 1.8f, -1.8f, 2.6f, -2.6f}) {
    const engine::Vec2 dir = engine::Vec2::from_angle(base + turn);
    if (!map->is_solid_at(at + dir * 12.0f) && !map->is_solid_at(at + dir * 24.0f))
      return dir * want.length();
  }
  return want;
}

void BotPlayer::_process(double delta) {
  if (get_tree()->is_paused() || mode_ != BotMode::KITE) {
    press({});
    return;
  }
  // A fight that deals no damage for a while is stuck (behind obstacles, out of
  // sight): wander a little to break it.
  const double dealt = damage_dealt();
  if (dealt != last_damage_ || get_tree()->get_nodes_in_group("enemies").empty()) {
    last_damage_ = dealt;
    stalled_ = 0.0;
  } else {
    stalled_ += delta;
  }
  if (stalled_ > STALL_SECONDS && wander_left_ <= 0.0) {
    wander_left_ = WANDER_SECONDS;
    wander_ = engine::Vec2::from_angle(float(engine::rng().randf_range(0.0, 6.2831853)));
    stalled_ = 0.0;
  }
  engine::Vec2 direction = choose_direction();
  if (wander_left_ > 0.0) {
    wander_left_ -= delta;
    direction = steer_around(wander_);
  }
  press(keys_for(direction));
}

void BotPlayer::press(const std::array<bool, 4>& keys) {
  engine::Input* input = engine::Input::current();
  if (!input) return;
  for (size_t i = 0; i < KEYS.size(); ++i) {
    if (keys[i] == held_[i]) continue;
    input->push_event(engine::InputEvent::key(KEYS[i], keys[i]));
    held_[i] = keys[i];
  }
}

void BotPlayer::_on_player_deaded() {
  get_tree()->create_timer(CONTINUE_DELAY, true)->timeout.connect(this, [this] {
    Global& hub = global();
    hub.set_paused(false);
    hub.session.use_persistent_data = true;
    get_tree()->reload_current_scene();
  });
}

}  // namespace game
