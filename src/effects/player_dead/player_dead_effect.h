#pragma once
// The mage's death in slow motion: the game runs at half speed, the camera closes in
// on the fallen mage while it darkens to black, then it bursts into black particles.
// It stays (holding the camera) until the game scene is left, which restores the
// game's speed.

#include "engine/core/node2d.h"
#include "engine/core/tween.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/camera_2d.h"

namespace game {

class PlayerDeadEffect : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "src/effects/player_dead_effect/player_dead_effect";
  static constexpr double TIME_SCALE = 0.5;
  static constexpr double FADE = 0.5;
  static constexpr double SOUND_DELAY = 0.2;

  PlayerDeadEffect();

  // Share per second of the remaining gap to `target_zoom` that the zoom closes.
  double zoom_speed = 1.0;
  double target_zoom = 0.5;
  double current_zoom = 1.0;
  bool sprite_flip_h = false;

  engine::Camera2D* camera_2d;
  engine::AnimatedSprite* animated_sprite;
  engine::Tween* tween;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _exit_tree() override;
  void _physics_process(double delta) override;

 private:
  void _on_faded();
};

}  // namespace game
