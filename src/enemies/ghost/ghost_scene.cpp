// Drifts through walls; medium speed and health.
#include "engine/core/scene_registry.h"
#include "src/enemies/target_base/target_base.h"

namespace game {
namespace {

const EnemyPreset PRESET{
    .id = "ghost",
    .sheet = "assets/sprites/enemies/ghost.json",
    .base_color = *engine::Color::parse("#e4ecfa"),
    .hover = 2.0f,
    .hurt_half_extents = {5.0f, 8.0f},
};

const engine::SceneRegistration kScene{"src/enemies/ghost/ghost", [] { return TargetBase::make(PRESET); }};

}  // namespace
}  // namespace game
