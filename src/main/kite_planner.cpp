#include "src/main/kite_planner.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace game {

namespace {

constexpr size_t STEPS = KitePlanner::HORIZON.size();
// The reach kept to the nearest enemy: a little inside the spells' range.
constexpr float ENGAGE_SHARE = 0.85f;
// A hidden target is looked at from this share of the spells' reach.
constexpr float VANTAGE_SHARE = 0.7f;
// The light ball's half width: a shot that grazes an obstacle is lost on it.
constexpr float SHOT_HALF_WIDTH = 6.0f;
// Health share below which the bot plays for its life.
constexpr float LOW_HEALTH = 0.35f;

constexpr float SAFETY_WEIGHT = 3.0f;
constexpr float ENGAGE_WEIGHT = 1.2f;
constexpr float PICKUP_WEIGHT = 0.8f;
constexpr float EDGE_WEIGHT = 2.0f;
constexpr float CROWD_WEIGHT = 0.5f;
constexpr float ROOM_WEIGHT = 1.0f;
constexpr float SMOOTH_WEIGHT = 0.2f;
constexpr float BLOCKED_PENALTY = 5.0f;

using Path = std::array<engine::Vec2, STEPS>;

// One of the eight ways the keys walk, counted clockwise from the right.
engine::Vec2 compass(int way) {
  return engine::Vec2::from_angle(float(way) * std::numbers::pi_v<float> / 4.0f);
}

// Where walking `direction` puts the mage at each look-ahead time; a wall stops it.
// `blocked` tells whether it stops right away.
Path follow(const BotView& view, engine::Vec2 direction, bool& blocked) {
  Path path;
  engine::Vec2 last = view.at;
  blocked = false;
  bool stopped = false;
  for (size_t i = 0; i < STEPS; ++i) {
    const engine::Vec2 next = view.at + direction * (view.speed * KitePlanner::HORIZON[i]);
    if (!stopped && direction != engine::Vec2{} && view.is_solid(next)) {
      stopped = true;
      blocked = i < 2;
    }
    if (!stopped) last = next;
    path[i] = last;
  }
  return path;
}

// Where on the path the mage is after `t` seconds (the path is straight between its points).
engine::Vec2 along(const BotView& view, const Path& path, float t) {
  engine::Vec2 from = view.at;
  float from_t = 0.0f;
  for (size_t i = 0; i < STEPS; ++i) {
    const float to_t = KitePlanner::HORIZON[i];
    if (t <= to_t) return from + (path[i] - from) * ((t - from_t) / (to_t - from_t));
    from = path[i];
    from_t = to_t;
  }
  return path.back();
}

// How far a shot at `shot` is from hitting a mage standing at `mage`: its distance to
// the mage's hurt box (which stands above the feet), grown by the shot's own radius.
float shot_clearance(engine::Vec2 mage, engine::Vec2 shot) {
  const engine::Vec2 offset = shot - (mage + KitePlanner::HURT_CENTRE);
  const float dx = std::max(0.0f, std::abs(offset.x) - KitePlanner::HURT_HALF.x);
  const float dy = std::max(0.0f, std::abs(offset.y) - KitePlanner::HURT_HALF.y);
  return std::sqrt(dx * dx + dy * dy);
}

// The mean, over the look-ahead, of how far the mage stays out of reach (1 at a safe
// distance, 0 where a touch lands, below 0 deeper in).
float safety(const BotView& view, const Path& path) {
  float total = 0.0f;
  for (size_t i = 0; i < STEPS; ++i) {
    const float t = KitePlanner::HORIZON[i];
    float margin = KitePlanner::SAFE_MARGIN;
    for (const BotView::Enemy& enemy : view.enemies) {
      if (!enemy.harmful) continue;
      margin = std::min(margin, path[i].distance_to(enemy.position) - enemy.speed * t - KitePlanner::CONTACT);
    }
    total += margin / KitePlanner::SAFE_MARGIN;
  }
  return total / float(STEPS);
}

// 1 when no shot comes near the path, 0 or below when one hits. Shots are fast, so
// they are followed in fine steps.
float shot_safety(const BotView& view, const Path& path) {
  float margin = KitePlanner::SHOT_MARGIN;
  for (const BotView::Shot& shot : view.shots) {
    for (float t = 0.0f; t <= KitePlanner::SHOT_HORIZON; t += KitePlanner::SHOT_STEP) {
      margin = std::min(margin, shot_clearance(along(view, path, t), shot.position + shot.velocity * t));
    }
  }
  return margin / KitePlanner::SHOT_MARGIN;
}

// How many harmful enemies could soon be at `end`, counted by the time each needs to
// get there: a slow jelly across the field is no crowd, a bat swarm is.
float crowding(const BotView& view, engine::Vec2 end) {
  float crowd = 0.0f;
  for (const BotView::Enemy& enemy : view.enemies) {
    if (!enemy.harmful) continue;
    const float reach_in = std::max(0.0f, end.distance_to(enemy.position) - KitePlanner::CONTACT) /
                           std::max(enemy.speed, 10.0f) / KitePlanner::CROWD_SECONDS;
    crowd += 1.0f / (1.0f + reach_in * reach_in);
  }
  return crowd;
}

// The share of the ways out of `end` that a wall or obstacle closes within a short run.
float hemmed_in(const BotView& view, engine::Vec2 end) {
  if (!view.solid) return 0.0f;
  int closed = 0;
  for (int way = 0; way < 8; ++way) {
    const engine::Vec2 direction = compass(way);
    for (float run = 16.0f; run <= KitePlanner::ROOM; run += 16.0f) {
      if (view.is_solid(end + direction * run)) {
        ++closed;
        break;
      }
    }
  }
  return float(closed) / 8.0f;
}

float edge_closeness(const BotView& view, engine::Vec2 end) {
  const engine::Rect2& b = view.bounds;
  if (b.size.x <= 0.0f || b.size.y <= 0.0f) return 0.0f;
  const float sides[4] = {end.x - b.position.x, b.end().x - end.x, end.y - b.position.y, b.end().y - end.y};
  float close = 0.0f;
  for (float side : sides) {
    const float c = std::max(0.0f, 1.0f - side / KitePlanner::EDGE_MARGIN);
    close += c * c;
  }
  return close;
}

// The target the spells would aim at: the nearest enemy that can be aimed at.
const BotView::Enemy* nearest_target(const BotView& view, engine::Vec2 from) {
  const BotView::Enemy* nearest = nullptr;
  float best = 1e9f;
  for (const BotView::Enemy& enemy : view.enemies) {
    if (!enemy.target) continue;
    const float d = from.distance_to(enemy.position);
    if (d < best) {
      best = d;
      nearest = &enemy;
    }
  }
  return nearest;
}

// Where to stand to see `target` when an obstacle hides it: the nearest point, a little
// inside the spells' reach of it, from which it is in sight.
std::optional<engine::Vec2> vantage(const BotView& view, engine::Vec2 target) {
  std::optional<engine::Vec2> best;
  float best_distance = 1e9f;
  for (int step = 0; step < 16; ++step) {
    const engine::Vec2 point =
        target + engine::Vec2::from_angle(float(step) * std::numbers::pi_v<float> / 8.0f) *
                     (view.reach * VANTAGE_SHARE);
    if (!view.bounds.has_point(point) || view.is_solid(point) ||
        !view.in_sight(point, target, SHOT_HALF_WIDTH))
      continue;
    if (const float d = view.at.distance_to(point); d < best_distance) {
      best_distance = d;
      best = point;
    }
  }
  return best;
}

// What the choice of way is aimed at: the nearest target, and where to stand to see it
// when it is hidden.
struct Aim {
  const BotView::Enemy* target = nullptr;
  std::optional<engine::Vec2> vantage;
};

Aim aim(const BotView& view) {
  Aim result;
  result.target = nearest_target(view, view.at);
  if (result.target && !view.in_sight(view.at, result.target->position, SHOT_HALF_WIDTH))
    result.vantage = vantage(view, result.target->position);
  return result;
}

// 1 with the target in reach and in sight; less the farther the mage is from that.
float engagement(const BotView& view, const Aim& aim, engine::Vec2 from) {
  if (!aim.target) return 0.0f;
  const float keep = view.reach * ENGAGE_SHARE;
  const float d = from.distance_to(aim.target->position);
  // However far it is, each step toward it counts, so a lone straggler is fetched.
  if (view.in_sight(from, aim.target->position, SHOT_HALF_WIDTH))
    return d <= keep ? 1.0f : 1.0f - (d - keep) / view.reach;
  // Hidden: walk round the obstacle to where it shows.
  const float away = aim.vantage ? from.distance_to(*aim.vantage) : d;
  return 0.5f - away / view.reach;
}

// Progress toward the most wanted drop that lies away from enemies.
float pickup_progress(const BotView& view, engine::Vec2 end) {
  float best = 0.0f;
  for (const BotView::Pickup& pickup : view.pickups) {
    bool guarded = false;
    for (const BotView::Enemy& enemy : view.enemies) {
      if (enemy.harmful && enemy.position.distance_to(pickup.position) < 40.0f) guarded = true;
    }
    if (guarded) continue;
    const float now = view.at.distance_to(pickup.position);
    const float gain = (now - end.distance_to(pickup.position)) / view.speed;
    best = std::max(best, pickup.worth * gain / (1.0f + now / 200.0f));
  }
  return best;
}

// How good walking `direction` is now; higher is better.
float score(const BotView& view, const Aim& target, engine::Vec2 direction, engine::Vec2 previous,
            engine::Vec2 bias) {
  bool blocked = false;
  const Path path = follow(view, direction, blocked);
  const engine::Vec2 end = path.back();
  const bool low = view.health_share < LOW_HEALTH;
  float value = (low ? 1.5f : 1.0f) * SAFETY_WEIGHT * (safety(view, path) + shot_safety(view, path));
  value += (low ? 0.5f : 1.0f) * ENGAGE_WEIGHT * engagement(view, target, path[2]);
  value += PICKUP_WEIGHT * pickup_progress(view, end);
  value -= EDGE_WEIGHT * edge_closeness(view, end);
  value -= CROWD_WEIGHT * crowding(view, end);
  value -= ROOM_WEIGHT * hemmed_in(view, end);
  value += SMOOTH_WEIGHT * previous.dot(direction) + bias.dot(direction);
  if (view.enemies.empty() && view.bounds.size.x > 0.0f) {
    // Nothing about: back toward the middle, where there is room to run.
    value -= end.distance_to(view.bounds.center()) / view.bounds.size.x;
  }
  if (blocked) value -= BLOCKED_PENALTY;
  return value;
}

}  // namespace

engine::Vec2 KitePlanner::choose(const BotView& view, engine::Vec2 previous, engine::Vec2 bias) {
  engine::Vec2 best_direction;
  const Aim target = aim(view);
  float best = score(view, target, {}, previous, bias);
  for (int way = 0; way < 8; ++way) {
    const engine::Vec2 direction = compass(way);
    const float value = score(view, target, direction, previous, bias);
    if (value > best) {
      best = value;
      best_direction = direction;
    }
  }
  return best_direction;
}

}  // namespace game
