// A flying spell book: quick, bites on contact and fires volleys of balls.
#include "engine/core/scene_registry.h"
#include "src/enemies/target_base/target_base.h"

namespace game {
namespace {

const EnemyPreset BOOK_PRESET{
    .id = "book",
    .sheet = "assets/sprites/enemies/book.json",
    .base_color = *engine::Color::parse("#f4a23a"),
    .large = true,
    .sprite_scale = 2.0f,
    .hover = 6.0f,
    .body_radius = 6.0f,
    .hurt_half_extents = {13.0f, 15.0f},
    .hit_radius = 9.0f,
};

const engine::SceneRegistration kBookScene{"src/enemies/mini_bosses/book/book",
                                           [] { return TargetBase::make(BOOK_PRESET); }};

}  // namespace
}  // namespace game
