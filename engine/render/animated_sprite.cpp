/*
 * Advances a frame index through a named animation and draws the region it selects. _process()
 * gathers time and turns it into frame steps and signals, while drawing and the frame count read
 * the same cached lookup through current(). Signals are emitted in the middle of the stepping, so
 * state is settled before an emit and the animation is fetched again after it.
 */
#include "engine/render/animated_sprite.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/property_field.h"

namespace engine {

AnimatedSprite::AnimatedSprite(std::string name) : SpriteBase(std::move(name)) {}

const PropertyTable& AnimatedSprite::class_properties() {
  static const PropertyTable table{&SpriteBase::class_properties(),
                                   {field("speed_scale", &AnimatedSprite::speed_scale)}};
  return table;
}

const SpriteFrames::Animation* AnimatedSprite::current() const {
  // Called a few times a frame by every sprite: look the name up only when things changed.
  const SpriteFrames* in = frames.get();
  if (!in) return nullptr;
  if (in != looked_up_in_.get() || in->animations().size() != looked_up_count_) {
    looked_up_in_ = frames;
    looked_up_count_ = in->animations().size();
    looked_up_ = in->find(animation_);
  }
  return looked_up_;
}

int AnimatedSprite::get_frame_count() const {
  const SpriteFrames::Animation* a = current();
  return a ? int(a->frames.size()) : 0;
}

void AnimatedSprite::set_animation(std::string_view name) {
  if (name == animation_) return;
  if (!frames || !frames->has_animation(name)) {
    log_error("Unknown animation: " + std::string(name));
    return;
  }
  animation_ = std::string(name);
  // The cache check in current() does not compare names, so a new name has to drop the cached
  // lookup itself.
  looked_up_in_.reset();
  frame_ = 0;
  elapsed_ = 0.0;
}

void AnimatedSprite::set_frame(int frame) {
  // With no animation or no frames the count is 0 and the result is frame 0.
  const int clamped = std::clamp(frame, 0, std::max(get_frame_count() - 1, 0));
  elapsed_ = 0.0;
  if (clamped == frame_) return;
  frame_ = clamped;
  frame_changed.emit();
}

void AnimatedSprite::play(std::string_view name) {
  if (!name.empty() && name != animation_) {
    if (!frames || !frames->has_animation(name)) {
      log_error("Unknown animation: " + std::string(name));
      return;
    }
    set_animation(name);
  } else if (const SpriteFrames::Animation* a = current();
             a && !a->loop && !playing_ && frame_ >= int(a->frames.size()) - 1) {
    // Reached when a one-shot stands stopped on its last frame, whether it finished or stop() was
    // called there.
    frame_ = 0;
    elapsed_ = 0.0;
  }
  playing_ = true;
}

void AnimatedSprite::_process(double delta) {
  const SpriteFrames::Animation* a = current();
  // Zero speeds must leave here, before the division below.
  if (!playing_ || !a || a->frames.empty() || a->speed <= 0.0 || speed_scale <= 0.0) return;
  // A speed of 8 with speed_scale 2 gives 1/16 s a frame.
  const double frame_time = 1.0 / (a->speed * speed_scale);
  elapsed_ += delta;
  // The small slack keeps sums of frame deltas (24 x 1/60) on the frame they reach.
  while (playing_ && elapsed_ + 1e-9 >= frame_time) {
    // Subtracting keeps the remainder for the next frame, and lets one long delta pass several
    // frames, with a signal for each change.
    elapsed_ -= frame_time;
    const int last = int(a->frames.size()) - 1;
    if (frame_ < last) {
      ++frame_;
      frame_changed.emit();
    } else if (a->loop) {
      frame_ = 0;
      if (last > 0) frame_changed.emit();
      animation_looped.emit();
    } else {
      // Cleared before the signal, so a listener that calls play() finds the animation stopped and
      // restarts it.
      playing_ = false;
      elapsed_ = 0.0;
      animation_finished.emit();
    }
    // A listener may have switched animation or sprite frames.
    a = current();
    if (!a || a->frames.empty()) break;
  }
}

const TextureRegion* AnimatedSprite::current_region() const {
  const SpriteFrames::Animation* a = current();
  if (!a || a->frames.empty()) return nullptr;
  // `frames` can be replaced from outside without resetting frame_, so the index is clamped to the
  // present list.
  const TextureRegion& region = a->frames[size_t(std::clamp(frame_, 0, int(a->frames.size()) - 1))];
  return region.texture ? &region : nullptr;
}

void AnimatedSprite::_draw(Canvas& canvas) {
  if (const TextureRegion* region = current_region()) draw_frame(canvas, *region->texture, region->region);
}

std::optional<Rect2> AnimatedSprite::get_draw_rect() {
  const TextureRegion* region = current_region();
  return region ? drawn_rect(region->region.size) : Rect2{};
}

}  // namespace engine
