#pragma once
// A sound file of the game's own, decoded whole, once per file.

#include <memory>

#include "engine/audio/audio_stream.h"

namespace game {

// `path` below the content folder of the running game; null when no game runs or the
// file does not load (the loader logs that).
std::shared_ptr<const engine::AudioStream> load_game_sound(const char* path);

}  // namespace game
