#pragma once
// One playing short sound on the "SFX" bus: starts when it enters the tree, emits
// `finished` when it has played through at its pitch, then frees itself. Made by SFX.

#include <memory>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"

namespace game {

class SoundEffect : public engine::AudioPlayer {
 public:
  SoundEffect(std::shared_ptr<const engine::AudioStream> stream, float pitch_scale);

  // Plays again from the beginning, at the same pitch.
  void restart() { play(0.0); }
};

}  // namespace game
