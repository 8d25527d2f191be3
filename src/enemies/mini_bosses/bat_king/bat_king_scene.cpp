// A fast mini-boss that swoops in before the mage can back off.
#include "engine/core/scene_registry.h"
#include "src/enemies/target_base/target_base.h"

namespace game {
namespace {

const EnemyPreset BAT_KING_PRESET{
    .id = "bat_king",
    .sheet = "assets/sprites/enemies/bat_king.json",
    .base_color = *engine::Color::parse("#5f3392"),
    .large = true,
    .hover = 4.0f,
    .body_radius = 6.0f,
    .hurt_half_extents = {12.0f, 15.0f},
    .hit_radius = 9.0f,
};

const engine::SceneRegistration kBatKingScene{"src/enemies/mini_bosses/bat_king/bat_king",
                                              [] { return TargetBase::make(BAT_KING_PRESET); }};

}  // namespace
}  // namespace game
