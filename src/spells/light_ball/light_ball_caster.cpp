/*
 * Turns a held target into flying balls. Each frame _process passes its time to process_autocast;
 * _find_target picks the closest enemy to hold, and _shoot builds one ball, launches it from the
 * player towards that enemy and gives it to the global entity list. A shot without a target, a
 * player or a ball returns false and adds nothing.
 */
#include "src/spells/light_ball/light_ball_caster.h"

#include "engine/core/scene_registry.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/typed_scene.h"
#include "src/player/player.h"
#include "src/spells/light_ball/projectile_ball.h"

namespace game {
namespace {

const engine::SceneRegistration kLightBallCasterScene{"src/spells/light_ball/light_ball_caster",
                                                      [] { return std::make_unique<LightBallCaster>(); }};

}  // namespace

LightBallCaster::LightBallCaster(std::string spell_id) : BaseCaster(std::move(spell_id)) {}

void LightBallCaster::_process(double delta) {
  process_autocast(delta);
}

void LightBallCaster::_find_target() {
  hold_closest_target();
}

bool LightBallCaster::_shoot() {
  engine::Node2D* aim = target.get();
  Player* player = owner();
  if (!aim || !player) return false;
  std::unique_ptr<ProjectileBall> made =
      instantiate_content_scene<ProjectileBall>(data->text("scene"), "a ball");
  ProjectileBall* ball = made.get();
  if (!ball) return false;
  const engine::Vec2 from = player->get_global_position();
  ball->launch(*this, from, (aim->get_global_position() - from).normalized(),
               player->stats->value(StatKey::spell_area));
  // The ball's own value is the fallback, so a record without this key keeps the constructor's 50.
  ball->damage_knockback = data->number("damage_knockback", ball->damage_knockback);
  add_modifiers_to_node(*data, *ball);
  // Ownership passes on here, so everything the ball needs is set before it.
  global().add_entity(std::move(made));
  return true;
}

}  // namespace game
