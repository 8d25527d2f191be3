// A ranged mini-boss: shoots hard from far off and hurts on contact.
#include "engine/core/scene_registry.h"
#include "src/enemies/target_base/target_base.h"

namespace game {
namespace {

const EnemyPreset EYE_KING_PRESET{
    .id = "eye_king",
    .sheet = "assets/sprites/enemies/eye_king.json",
    .base_color = *engine::Color::parse("#9358cc"),
    .large = true,
    .hover = 6.0f,
    .body_radius = 7.0f,
    .hurt_half_extents = {11.0f, 16.0f},
    .hit_radius = 10.0f,
};

const engine::SceneRegistration kEyeKingScene{"src/enemies/mini_bosses/eye_king/eye_king",
                                              [] { return TargetBase::make(EYE_KING_PRESET); }};

}  // namespace
}  // namespace game
