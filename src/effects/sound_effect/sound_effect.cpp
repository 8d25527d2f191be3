/*
 * Advances a clip's playback by frame time scaled by pitch, so at pitch 2 a one-second clip ends
 * after half a second.
 */
#include "src/effects/sound_effect/sound_effect.h"

namespace game {

SoundEffect::SoundEffect(const SoundClip& clip, float pitch_scale)
    : engine::Node("sound_effect"), clip_(clip), pitch_scale_(pitch_scale) {}

void SoundEffect::_process(double delta) {
  if (done_) return;
  position_ += delta * pitch_scale_;
  if (position_ < clip_.length) return;
  done_ = true;
  finished.emit();
  queue_free();
}

}  // namespace game
