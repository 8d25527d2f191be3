// Drifts through walls; medium speed and health.
#include "engine/core/scene_registry.h"
#include "src/enemies/target_base/target_base.h"

namespace game {
namespace {

// With no body_radius or hit_radius given, both keep the defaults of EnemyPreset.
const EnemyPreset GHOST_PRESET{
    .id = "ghost",
    .sheet = "assets/sprites/enemies/ghost.json",
    .base_color = *engine::Color::parse("#e4ecfa"),
    .hover = 2.0f,
    .hurt_half_extents = {5.0f, 8.0f},
};

// The preset must stay above this line: globals in one file are initialised in order.
const engine::SceneRegistration kGhostScene{"src/enemies/ghost/ghost",
                                            [] { return TargetBase::make(GHOST_PRESET); }};

}  // namespace
}  // namespace game
