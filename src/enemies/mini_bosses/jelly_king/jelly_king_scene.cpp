// A huge blob: very slow, very tough, hits hard.
#include "engine/core/scene_registry.h"
#include "src/enemies/target_base/target_base.h"

namespace game {
namespace {

// The hit radius reaches 2 past the body radius of 9; hover keeps EnemyPreset's default.
const EnemyPreset JELLY_KING_PRESET{
    .id = "jelly_king",
    .sheet = "assets/sprites/enemies/jelly_king.json",
    .base_color = *engine::Color::parse("#4f9e44"),
    .large = true,
    .body_radius = 9.0f,
    .hurt_half_extents = {13.0f, 11.0f},
    .hit_radius = 11.0f,
};

// Each call of the lambda hands the same constant preset to TargetBase::make.
const engine::SceneRegistration kJellyKingScene{"src/enemies/mini_bosses/jelly_king/jelly_king",
                                                [] { return TargetBase::make(JELLY_KING_PRESET); }};

}  // namespace
}  // namespace game
