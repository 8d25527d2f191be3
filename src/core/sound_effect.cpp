/*
 * Sets up a player that starts by itself and, through its own finished signal, queues its own
 * deletion.
 */
#include "src/core/sound_effect.h"

namespace game {

SoundEffect::SoundEffect(std::shared_ptr<const engine::AudioStream> stream, float pitch_scale)
    : engine::AudioPlayer("sound_effect") {
  set_stream(std::move(stream));
  set_pitch_scale(pitch_scale);
  set_bus("SFX");
  autoplay = true;
  finished.connect(this, [this] { queue_free(); });
}

}  // namespace game
