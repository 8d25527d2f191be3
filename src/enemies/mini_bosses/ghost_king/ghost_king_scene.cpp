// A great ghost that floats through walls.
#include "engine/core/scene_registry.h"
#include "src/enemies/target_base/target_base.h"

namespace game {
namespace {

// Half extents of 11 by 16 make a hurt box 22 wide and 32 high.
const EnemyPreset GHOST_KING_PRESET{
    .id = "ghost_king",
    .sheet = "assets/sprites/enemies/ghost_king.json",
    .base_color = *engine::Color::parse("#e4ecfa"),
    .large = true,
    .hover = 4.0f,
    .body_radius = 7.0f,
    .hurt_half_extents = {11.0f, 16.0f},
    .hit_radius = 10.0f,
};

// The lambda needs no capture: it refers to the constant above, which lives until the program
// ends.
const engine::SceneRegistration kGhostKingScene{"src/enemies/mini_bosses/ghost_king/ghost_king",
                                                [] { return TargetBase::make(GHOST_KING_PRESET); }};

}  // namespace
}  // namespace game
