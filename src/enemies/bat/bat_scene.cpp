// Fast and frail: flutters in quickly and falls to one hit.
#include "engine/core/scene_registry.h"
#include "src/enemies/target_base/target_base.h"

namespace game {
namespace {

const EnemyPreset BAT_PRESET{
    .id = "bat",
    .sheet = "assets/sprites/enemies/bat.json",
    .base_color = *engine::Color::parse("#9358cc"),
    .hover = 3.0f,
    .body_radius = 3.0f,
    .hurt_half_extents = {6.0f, 8.0f},
    .hit_radius = 4.0f,
};

const engine::SceneRegistration kBatScene{"src/enemies/bat/bat", [] { return TargetBase::make(BAT_PRESET); }};

}  // namespace
}  // namespace game
