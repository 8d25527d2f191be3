// The armoured lord of the dead: steady, tough and heavy-handed.
#include "engine/core/scene_registry.h"
#include "src/enemies/target_base/target_base.h"

namespace game {
namespace {

const EnemyPreset SKELETON_KING_PRESET{
    .id = "skeleton_king",
    .sheet = "assets/sprites/enemies/skeleton_king.json",
    .base_color = *engine::Color::parse("#b8303a"),
    .large = true,
    .body_radius = 7.0f,
    .hurt_half_extents = {9.0f, 14.0f},
    .hit_radius = 10.0f,
};

const engine::SceneRegistration kSkeletonKingScene{"src/enemies/mini_bosses/skeleton_king/skeleton_king",
                                                   [] { return TargetBase::make(SKELETON_KING_PRESET); }};

}  // namespace
}  // namespace game
