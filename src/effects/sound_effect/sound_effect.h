#pragma once
// One playing short sound: starts when it enters the tree, emits `finished` when the
// sound has played through at its pitch, then frees itself. Made by SFX.

#include <string>

#include "engine/core/node.h"

namespace game {

// A sound as the sound queue knows it: where its samples are and how long it plays.
struct SoundClip {
  std::string path;
  double length = 0.0;  // seconds at pitch 1
};

class SoundEffect : public engine::Node {
 public:
  SoundEffect(const SoundClip& clip, float pitch_scale);

  const SoundClip& clip() const { return clip_; }
  float get_pitch_scale() const { return pitch_scale_; }
  // Plays again from the beginning, at the same pitch.
  void restart() { position_ = 0.0; }
  double get_playback_position() const { return position_; }

  engine::Signal<> finished;

 protected:
  void _process(double delta) override;

 private:
  SoundClip clip_;
  float pitch_scale_;
  double position_ = 0.0;
  bool done_ = false;
};

}  // namespace game
