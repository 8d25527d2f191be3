#pragma once
// The sounds the small screens play when they open and close: a player on the "SFX"
// bus, loaded from the game's folder, that keeps playing while the game is paused.

#include <string>

#include "engine/audio/audio_player.h"

namespace game {

// A child of `parent`; silent (the failure logged) when the sound does not load.
engine::AudioPlayer* add_screen_sound(engine::Node& parent, std::string name, const char* sound, float pitch);

}  // namespace game
