// Ranged: drifts closer and shoots balls from afar; no contact damage.
#include "engine/core/scene_registry.h"
#include "src/enemies/target_base/target_base.h"

namespace game {
namespace {

const EnemyPreset EYE_PRESET{
    .id = "eye",
    .sheet = "assets/sprites/enemies/eye.json",
    .base_color = *engine::Color::parse("#b8303a"),
    .hover = 4.0f,
    .hurt_half_extents = {5.0f, 9.0f},
    .hit_radius = 0.0f,
};

const engine::SceneRegistration kEyeScene{"src/enemies/eye/eye", [] { return TargetBase::make(EYE_PRESET); }};

}  // namespace
}  // namespace game
