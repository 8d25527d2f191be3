/*
 * Plays the mage's death under a camera of its own while the game runs at TIME_SCALE. _ready sets
 * that scale, takes over the view and starts a tween that blackens the sprite, plays a sound on
 * the way and ends in _on_faded; _physics_process zooms meanwhile. The node does not free itself,
 * and the time scale goes back only when it leaves the tree.
 */
#include "src/effects/player_dead/player_dead_effect.h"

#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/render/sprite_sheet.h"
#include "src/core/game_sound.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/sound_effect.h"

namespace game {
namespace {

const engine::SceneRegistration kPlayerDeadEffectScene{PlayerDeadEffect::SCENE,
                                                       [] { return std::make_unique<PlayerDeadEffect>(); }};

constexpr const char* PLAYER_DEAD_SHEET = "assets/sprites/player/mage.json";
constexpr const char* PLAYER_DEAD_SOUND = "assets/sounds/sfx_player_dead.wav";
constexpr engine::Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

PlayerDeadEffect::PlayerDeadEffect() : engine::Node2D("player_dead_effect") {
  camera_2d = add_child(std::make_unique<engine::Camera2D>("camera_2d"));
  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load(PLAYER_DEAD_SHEET)->apply(*animated_sprite);
  tween = add_child(std::make_unique<engine::Tween>("tween"));
}

const engine::PropertyTable& PlayerDeadEffect::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node2D::class_properties(),
      {engine::field("zoom_speed", &PlayerDeadEffect::zoom_speed),
       engine::field("target_zoom", &PlayerDeadEffect::target_zoom),
       engine::field("current_zoom", &PlayerDeadEffect::current_zoom),
       engine::field("sprite_flip_h", &PlayerDeadEffect::sprite_flip_h)}};
  return table;
}

void PlayerDeadEffect::_ready() {
  get_tree()->set_time_scale(TIME_SCALE);
  // Starting from current_zoom lets the maker pass on the zoom of the camera being replaced, so
  // that the picture does not jump.
  camera_2d->zoom = {float(current_zoom), float(current_zoom)};
  camera_2d->make_current();
  animated_sprite->flip_h = sprite_flip_h;
  animated_sprite->play("death");
  const engine::Color from = animated_sprite->self_modulate;
  tween->tween_value<engine::Color>([this](engine::Color c) { animated_sprite->self_modulate = c; }, from,
                                    BLACK, FADE);
  // Runs beside the fade, with its delay counted from the fade's start. A sound that fails to load
  // is skipped and the tween goes on.
  tween->parallel()
      .tween_callback([this] {
        if (auto stream = load_game_sound(PLAYER_DEAD_SOUND)) {
          add_child(std::make_unique<SoundEffect>(stream, 1.0f))->set_name("sfx");
        }
      })
      .set_delay(SOUND_DELAY);
  tween->tween_callback([this] { _on_faded(); });
  tween->play();
}

void PlayerDeadEffect::_on_faded() {
  // Only the sprite goes: the node and its camera stay, so the view holds while the burst plays in
  // the black the sprite faded to.
  animated_sprite->hide();
  global().add_dead_effect(get_global_position(), BLACK);
}

void PlayerDeadEffect::_physics_process(double delta) {
  // Each step covers the share zoom_speed * delta of the distance left: from 1 towards 2, a share
  // of 0.05 gives 1.05, then 1.0975. A share above 1 would shoot past the target.
  current_zoom += (target_zoom - current_zoom) * zoom_speed * delta;
  camera_2d->zoom = {float(current_zoom), float(current_zoom)};
}

void PlayerDeadEffect::_exit_tree() {
  // Goes back to 1.0, not to the scale that was in force before _ready.
  get_tree()->set_time_scale(1.0);
}

}  // namespace game
