// A slow blob that soaks up magic.
#include "engine/core/scene_registry.h"
#include "src/enemies/target_base/target_base.h"

namespace game {
namespace {

// No hover is given, so EnemyPreset's default holds; body and hit radius are both 5.
const EnemyPreset JELLY_PRESET{
    .id = "jelly",
    .sheet = "assets/sprites/enemies/jelly.json",
    .base_color = *engine::Color::parse("#98d058"),
    .body_radius = 5.0f,
    .hurt_half_extents = {6.0f, 5.0f},
    .hit_radius = 5.0f,
};

// Keep this below JELLY_PRESET, since globals in one file are initialised in order.
const engine::SceneRegistration kJellyScene{"src/enemies/jelly/jelly",
                                            [] { return TargetBase::make(JELLY_PRESET); }};

}  // namespace
}  // namespace game
