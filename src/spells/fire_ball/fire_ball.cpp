/*
 * Gives the shared projectile ball a fiery look, a trail and growth on entering the scene. Flight
 * and contact stay with the base class, and the empty contact hook leaves the ball flying after a
 * hit.
 */
#include "src/spells/fire_ball/fire_ball.h"

#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"

namespace game {
namespace {

const engine::SceneRegistration kFireBallScene{FireBall::SCENE, [] { return std::make_unique<FireBall>(); }};

engine::Gradient fire_trail_colors() {
  return {{0.0f, engine::Color::rgba8(255, 230, 120)},
          {0.5f, engine::Color::rgba8(240, 120, 40)},
          {1.0f, engine::Color::rgba8(140, 30, 30, 0)}};
}

}  // namespace

FireBall::FireBall()
    : ProjectileBall("fire_ball", "assets/sprites/spells/fire_ball.json", fire_trail_colors()) {
  damage_knockback = 80.0;
  trail = add_child(std::make_unique<Trail>("trail"));
  trail->width = 4.0f;
  trail->gradient = {{0.0f, engine::Color::rgba8(140, 30, 30, 0)},
                     {1.0f, engine::Color::rgba8(250, 150, 50, 200)}};
  // The width is a share of `trail->width`: 0.8 pixels at the clear end of the gradient and the
  // full 4 at the bright end.
  trail->width_curve = {{0.0f, 0.2f}, {1.0f, 1.0f}};
  // The trail under the ball.
  move_child(trail, 0);
}

const engine::PropertyTable& FireBall::class_properties() {
  static const engine::PropertyTable table{&ProjectileBall::class_properties(),
                                           {engine::field("scale_factor", &FireBall::scale_factor)}};
  return table;
}

// Growth is applied once to whatever the caster has set by then, so the factor must be in place
// before the ball enters the scene. With 0.5, a scale of 1 becomes 1.5, the trail width 4 becomes
// 6 and an area of 20 becomes 30.
void FireBall::_ready() {
  ProjectileBall::_ready();
  if (scale_factor == 0.0) return;
  scale += scale * float(scale_factor);
  trail->width += trail->width * float(scale_factor);
  area += area * scale_factor;
}

}  // namespace game
