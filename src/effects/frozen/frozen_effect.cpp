/*
 * Shows an ice shell in one of two sizes, chosen by the body of the node it is added to.
 */
#include "src/effects/frozen/frozen_effect.h"

#include "engine/core/scene_registry.h"
#include "engine/render/sprite_sheet.h"

namespace game {

namespace {
const engine::SceneRegistration kFrozenEffectScene{FrozenEffect::SCENE,
                                                   [] { return std::make_unique<FrozenEffect>(); }};
}  // namespace

FrozenEffect::FrozenEffect() : engine::Node2D("frozen_effect") {
  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load("assets/effects/frozen_small.json")->apply(*animated_sprite);
  animated_sprite->play("default");
}

// The parent is not known in the constructor, so the choice waits until here and is made again at
// each entry into the tree. It goes by the first frame of the body's current animation: a height
// of 16 keeps the small shell, 17 gets the large one. Without a parent, sprite or frame the shell
// is small.
void FrozenEffect::_enter_tree() {
  const engine::Node* parent = get_parent();
  const auto* body = parent ? parent->get_node_as<engine::AnimatedSprite>("animated_sprite") : nullptr;
  const engine::SpriteFrames::Animation* shown =
      body && body->frames ? body->frames->find(body->get_animation()) : nullptr;
  const bool large =
      shown && !shown->frames.empty() && shown->frames.front().region.size.y > SMALL_BODY_HEIGHT;
  engine::SpriteSheet::load(large ? "assets/effects/frozen_large.json" : "assets/effects/frozen_small.json")
      ->apply(*animated_sprite);
  animated_sprite->play("default");
}

}  // namespace game
