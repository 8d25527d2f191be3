/*
 * Adds a spell's debuffs and a floor splash to the shared projectile ball. The base class runs the
 * flight and asks the overrides here for what a hit or an explosion carries, so both draw on the
 * same `modifiers` value.
 */
#include "src/spells/ice_ball/ice_ball.h"

#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "src/components/explosion_area/explosion_area.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/spells/light_ball/light_ball_caster.h"

namespace game {
namespace {

const engine::SceneRegistration kIceBallScene{IceBall::SCENE, [] { return std::make_unique<IceBall>(); }};
// The ice ball has no caster class of its own: the light ball's caster is registered a second time
// under this scene, with the spell id "ice_ball".
const engine::SceneRegistration kCaster{"src/spells/ice_ball/ice_ball_caster",
                                        [] { return std::make_unique<LightBallCaster>("ice_ball"); }};

engine::Gradient ice_trail_colors() {
  return {{0.0f, engine::Color::rgba8(200, 240, 255)}, {1.0f, engine::Color::rgba8(60, 120, 230, 0)}};
}

}  // namespace

IceBall::IceBall() : ProjectileBall("ice_ball", "assets/sprites/spells/ice_ball.json", ice_trail_colors()) {}

const engine::PropertyTable& IceBall::class_properties() {
  static const engine::PropertyTable table{&ProjectileBall::class_properties(),
                                           {engine::field("modifiers", &IceBall::modifiers),
                                            engine::field("hit_effect_color", &IceBall::hit_effect_color)}};
  return table;
}

// A list replaces the modifiers of the base record instead of adding to them. Anything else, such
// as null, leaves the base record as it was.
HitRecord IceBall::hit_record() const {
  HitRecord hit = ProjectileBall::hit_record();
  if (modifiers.is_array()) hit.modifiers.assign(modifiers.begin(), modifiers.end());
  return hit;
}

ExplosionSource IceBall::explosion() const {
  ExplosionSource source = ProjectileBall::explosion();
  // Passed on whole, null included, unlike in hit_record(), which copies the entries of a list.
  source.modifiers = modifiers;
  return source;
}

void IceBall::_explode() {
  ProjectileBall::_explode();
  // The splash has the explosion's own centre and area, so it marks the ground that was struck.
  global().add_floor_hit_effect(get_global_position(), area, hit_effect_color);
}

void IceBall::_after_contact() {
  queue_free();
}

}  // namespace game
