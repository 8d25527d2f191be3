#pragma once
// The sound a strike node plays at its moment (an arc's crackle, a bolt's thunder, a
// crystal's shatter): a player named "sfx" on the "SFX" bus whose stream is decoded
// once for every node that plays it. Silent, never playing, when the game has no mixer
// or the file does not load, so nothing waits for it then.

#include <string>

#include "engine/audio/audio_player.h"

namespace game {

class SpellSound : public engine::AudioPlayer {
 public:
  // `sound`: a path below the game's content folder.
  explicit SpellSound(const std::string& sound);

  // Plays from the start at a pitch drawn from low .. high.
  void play_pitched(double low, double high);
  // Frees `node` when this sound has played out, or at once when it does not play.
  void free_when_done(engine::Node& node);
};

}  // namespace game
