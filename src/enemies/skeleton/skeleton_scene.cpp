// Slow and tough: the rank and file that walks straight at the mage.
#include "engine/core/scene_registry.h"
#include "src/enemies/target_base/target_base.h"

namespace game {
namespace {

const EnemyPreset SKELETON_PRESET{
    .id = "skeleton",
    .sheet = "assets/sprites/enemies/skeleton.json",
    .base_color = *engine::Color::parse("#dcd6e4"),
};

const engine::SceneRegistration kSkeletonScene{"src/enemies/skeleton/skeleton",
                                               [] { return TargetBase::make(SKELETON_PRESET); }};

}  // namespace
}  // namespace game
