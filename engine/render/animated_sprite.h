#pragma once
// A sprite that plays named animations from shared SpriteFrames. A looping
// animation wraps (`animation_looped`); a one-shot stops on its last frame and emits
// `animation_finished` once, when that frame's time is up. Advances in `_process`,
// so it pauses with the tree and follows the time scale.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite_base.h"
#include "engine/render/sprite_frames.h"

namespace engine {

class AnimatedSprite : public SpriteBase {
 public:
  explicit AnimatedSprite(std::string name = {});

  std::shared_ptr<const SpriteFrames> frames;
  // Multiplies the animation's speed.
  double speed_scale = 1.0;

  // Plays `name` from its first frame, or, with no name, goes on with the current
  // one (from the start when a one-shot had finished). An unknown name is logged
  // ("Unknown animation: ") and changes nothing.
  void play(std::string_view name = {});
  // Stops where it is.
  void stop() { playing_ = false; }
  bool is_playing() const { return playing_; }

  const std::string& get_animation() const { return animation_; }
  // Switches the shown animation without starting it.
  void set_animation(std::string_view name);
  int get_frame() const { return frame_; }
  void set_frame(int frame);
  int get_frame_count() const;

  Signal<> animation_finished;
  Signal<> animation_looped;
  Signal<> frame_changed;

  void _draw(Canvas& canvas) override;
  std::optional<Rect2> get_draw_rect() override;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _process(double delta) override;

 private:
  const SpriteFrames::Animation* current() const;
  // The frame on show; null when there is none to draw.
  const TextureRegion* current_region() const;

  std::string animation_ = "default";
  // The last lookup of `animation_`: good while the frames and their number of
  // animations stay the same (a new animation may move the others). Holding the frames
  // looked in keeps their address from being reused by others.
  mutable std::shared_ptr<const SpriteFrames> looked_up_in_;
  mutable size_t looked_up_count_ = 0;
  mutable const SpriteFrames::Animation* looked_up_ = nullptr;
  int frame_ = 0;
  double elapsed_ = 0.0;
  bool playing_ = false;
};

}  // namespace engine
