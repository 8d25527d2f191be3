#include "src/effects/glow/glow.h"

#include "engine/core/scene_registry.h"
#include "engine/render/sprite_sheet.h"

namespace game {
namespace {

const engine::SceneRegistration kGlowScene{Glow::SCENE, [] { return std::make_unique<Glow>(); }};

}  // namespace

Glow::Glow(std::string name) : engine::Node2D(std::move(name)) {
  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load("assets/effects/glow.json")->apply(*animated_sprite);
  animated_sprite->play("default");
  // Light lies over the bodies it shines on.
  z_index = 4;
}

}  // namespace game
