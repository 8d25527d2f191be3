/*
 * Freezes a sprite's current look and fades it away. The caller copies the look and adds the ghost
 * to the scene; entering it starts the tween, whose last step frees the node.
 */
#include "src/spells/dash/ghost_effect.h"

#include "engine/core/scene_registry.h"
#include "src/spells/dash/dash_caster.h"

namespace game {
namespace {

const engine::SceneRegistration kGhostEffectScene{DashCaster::GHOST_SCENE,
                                                  [] { return std::make_unique<GhostEffect>(); }};

}  // namespace

GhostEffect::GhostEffect() : engine::AnimatedSprite("ghost_effect") {
  tween = add_child(std::make_unique<engine::Tween>("tween"));
}

void GhostEffect::copy_from(const engine::AnimatedSprite& sprite) {
  frames = sprite.frames;
  // The frame number counts within an animation, so the frames and the animation are set before
  // it.
  set_animation(sprite.get_animation());
  set_frame(sprite.get_frame());
  flip_h = sprite.flip_h;
  flip_v = sprite.flip_v;
  centered = sprite.centered;
  offset = sprite.offset;
}

void GhostEffect::_ready() {
  // The quartic ease-out drops fast and then lingers: after 0.25 of the 0.5 seconds the alpha is
  // already about 0.06.
  tween->tween_value<float>([this](float a) { modulate.a = a; }, 1.0f, 0.0f, FADE_TIME)
      .set_trans(engine::Trans::QUART)
      .set_ease(engine::Ease::OUT);
  tween->tween_callback([this] { queue_free(); });
  tween->play();
}

}  // namespace game
