/*
 * Builds an audio player, hands its ownership to the parent node and configures it there, then
 * returns a plain pointer that the caller must not delete.
 */
#include "src/popup/pause_popup/screen_sound.h"

#include <memory>

#include "src/core/game_sound.h"

namespace game {

engine::AudioPlayer* add_screen_sound(engine::Node& parent, std::string name, const char* sound,
                                      float pitch) {
  auto* player = parent.add_child(std::make_unique<engine::AudioPlayer>(std::move(name)));
  player->set_process_mode(engine::ProcessMode::ALWAYS);
  player->set_bus("SFX");
  player->set_pitch_scale(pitch);
  player->set_stream(load_game_sound(sound));
  return player;
}

}  // namespace game
