/*
 * Adds the bounce to ProjectileBall, which supplies the flight, the contact handling and the
 * damage. Each contact ends in _after_contact, which either spends one bounce and picks a new
 * velocity for the inherited flight or frees the ball.
 */
#include "src/spells/light_ball/light_ball.h"

#include "engine/core/property_field.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"

namespace game {
namespace {

const engine::SceneRegistration kLightBallScene{LightBall::SCENE,
                                                [] { return std::make_unique<LightBall>(); }};

engine::Gradient light_trail_colors() {
  return {{0.0f, engine::Color::rgba8(255, 250, 210)}, {1.0f, engine::Color::rgba8(255, 220, 120, 0)}};
}

}  // namespace

LightBall::LightBall()
    : ProjectileBall("light_ball", "assets/sprites/spells/light_ball.json", light_trail_colors()) {}

const engine::PropertyTable& LightBall::class_properties() {
  static const engine::PropertyTable table{&ProjectileBall::class_properties(),
                                           {engine::field("bounces", &LightBall::bounces)}};
  return table;
}

void LightBall::_after_contact() {
  if (bounces <= 0) {
    queue_free();
    return;
  }
  --bounces;
  // Its drawn turn stays as it was.
  float x = float(engine::rng().randf_range(0.4, 0.8));
  // The new x is at least 0.4 in size and takes the old sign, so the ball never turns back or goes
  // straight up or down: x 0.4 with y 1.0 is the steepest turn, about 68 degrees.
  if (velocity.x < 0.0f) x = -x;
  const float y = float(engine::rng().randf_range(-1.0, 1.0));
  velocity = engine::Vec2{x, y}.normalized() * float(speed);
}

}  // namespace game
