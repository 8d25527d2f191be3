/*
 * Launches a full volley in one _fire call and then uses later calls to wait for it to end. The
 * counter projectiles tells the two phases apart: below max_projectiles a call launches, otherwise
 * it waits until projectiles_live, lowered by the balls' timeout signals, is back at 0.
 */
#include "src/spells/spiral_ball/spiral_ball_caster.h"

#include <numbers>

#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "src/components/stats/stats.h"
#include "src/core/typed_scene.h"
#include "src/player/player.h"
#include "src/spells/spiral_ball/spiral_ball.h"

namespace game {
namespace {

const engine::SceneRegistration kSpiralBallCasterScene{"src/spells/spiral_ball/spiral_ball_caster",
                                                       [] { return std::make_unique<SpiralBallCaster>(); }};

}  // namespace

SpiralBallCaster::SpiralBallCaster() : BaseCaster("spiral_ball") {}

void SpiralBallCaster::_ready() {
  BaseCaster::_ready();
  // With the initial 0 the first _fire would launch nothing and merely restart the charge.
  max_projectiles = volley_size();
}

void SpiralBallCaster::_process(double delta) {
  process_autocast(delta);
}

void SpiralBallCaster::_fire(double) {
  Player* player = owner();
  if (projectiles < max_projectiles) {
    // Four balls stand 90 degrees apart: a start of 30 gives 30, 120, 210 and 300.
    const double step = 2.0 * std::numbers::pi / max_projectiles;
    const double start = engine::rng().randi_range(0, 359) * std::numbers::pi / 180.0;
    for (int k = 0; k < max_projectiles; ++k) {
      std::unique_ptr<SpiralBall> made =
          instantiate_content_scene<SpiralBall>(data->text("scene"), "a spiral ball");
      SpiralBall* ball = made.get();
      if (!ball) return;
      // The ball must be set up before add_child, since its _ready reads duration and area.
      launch(*ball, float(start + step * k));
      ++projectiles;
      ++projectiles_live;
      player->add_child(std::move(made));
    }
    return;
  }
  if (projectiles_live > 0) return;
  projectiles = 0;
  cooldown_elapsed = 0.0;
  max_projectiles = volley_size();
  reset_cooldown();
}

void SpiralBallCaster::launch(SpiralBall& ball, float rotation) {
  ball.caster = this;
  ball.duration = data->number("duration");
  ball.speed = data->number("speed", ball.speed);
  ball.area = data->number("area", ball.area) + owner()->stats->value(StatKey::spell_area);
  ball.damage = damage;
  ball.damage_knockback = data->number("damage_knockback", ball.damage_knockback);
  ball.rotation = rotation;
  // This is the one place that lowers the live count, so a ball removed without emitting timeout
  // would keep the caster waiting.
  ball.timeout.connect(this, [this] { --projectiles_live; });
}

}  // namespace game
