/*
 * Registers the spawn glow under its scene path and ties its life to one animation: _ready starts
 * it, and its end emits the signal and queues the removal.
 */
#include "src/effects/spawn/spawn_effect.h"

#include "engine/core/scene_registry.h"
#include "engine/render/sprite_sheet.h"

namespace game {

namespace {
const engine::SceneRegistration kSpawnEffectScene{SpawnEffect::SCENE,
                                                  [] { return std::make_unique<SpawnEffect>(); }};
}  // namespace

SpawnEffect::SpawnEffect() : engine::Node2D("spawn_effect") {
  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load("assets/effects/spawn.json")->apply(*animated_sprite);
  // Connected before _ready plays the animation, so its end cannot be missed.
  animated_sprite->animation_finished.connect(this, [this] {
    finished.emit();
    queue_free();
  });
}

void SpawnEffect::_ready() {
  animated_sprite->play("default");
}

}  // namespace game
