#pragma once
// The looping theme of a scene, on the "Music" bus.

#include <memory>

#include "engine/audio/audio_player.h"

namespace game {

// A player on the "Music" bus, named "music_player", for the scene to add.
std::unique_ptr<engine::AudioPlayer> make_music_player();
// Starts the theme at `path` (under the content root) looping on `player`; nothing
// without a mixer.
void play_looped_music(engine::AudioPlayer& player, const char* path);

}  // namespace game
