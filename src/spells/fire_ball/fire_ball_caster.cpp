/*
 * Spreads a volley of balls around the mage in a single shot. The shot draws one random start
 * angle, has the directions worked out from it, and launches a ball along each from the mage's
 * position. The ring counts as one shot to the base caster, whatever number of balls it holds.
 */
#include "src/spells/fire_ball/fire_ball_caster.h"

#include <algorithm>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/typed_scene.h"
#include "src/player/player.h"
#include "src/spells/light_ball/projectile_ball.h"

namespace game {
namespace {

const engine::SceneRegistration kFireBallCasterScene{"src/spells/fire_ball/fire_ball_caster",
                                                     [] { return std::make_unique<FireBallCaster>(); }};

}  // namespace

FireBallCaster::FireBallCaster() : BaseCaster("fire_ball") {}

void FireBallCaster::_process(double delta) {
  process_autocast(delta);
}

// The cast time counts as zero while the caster has no record yet.
double FireBallCaster::shot_delay() const {
  return attack_speed_time + (data ? data->number("cast_time") : 0.0);
}

// The divisor never falls below 8, which caps the spacing at 45 degrees. Three balls from 90
// degrees leave at 90, 135 and 180, and twelve leave 30 degrees apart. A count of zero or less
// gives an empty list.
std::vector<engine::Vec2> FireBallCaster::ring_directions(int count, int start_degrees) {
  const double step = 2.0 * std::numbers::pi / std::max(count, 8);
  const engine::Vec2 start =
      engine::Vec2{1.0f, 0.0f}.rotated(float(start_degrees * std::numbers::pi / 180.0));
  std::vector<engine::Vec2> out;
  for (int k = 0; k < count; ++k) out.push_back(start.rotated(float(step * k)));
  return out;
}

bool FireBallCaster::_shoot() {
  Player* player = owner();
  if (!player) return false;
  const engine::Vec2 from = player->get_global_position();
  // Read once, so the balls of one ring share the same origin and area bonus.
  const double spell_area = player->stats->value(StatKey::spell_area);
  for (engine::Vec2 direction :
       ring_directions(int(data->number("max_projectiles", 1)), int(engine::rng().randi_range(0, 359)))) {
    // Built as the base type, so the record's scene can name another kind of projectile ball.
    std::unique_ptr<ProjectileBall> made =
        instantiate_content_scene<ProjectileBall>(data->text("scene"), "a ball");
    ProjectileBall* ball = made.get();
    if (!ball) return false;
    // The ball keeps its own knockback.
    ball->launch(*this, from, direction, spell_area);
    // Launch and modifiers come before the hand-over, because FireBall::_ready() grows the ball
    // from the values it finds.
    add_modifiers_to_node(*data, *ball);
    global().add_entity(std::move(made));
  }
  return true;
}

}  // namespace game
