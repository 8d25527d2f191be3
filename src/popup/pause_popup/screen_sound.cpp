#include "src/popup/pause_popup/screen_sound.h"

#include <memory>

#include "engine/audio/audio_stream.h"
#include "src/core/services.h"

namespace game {

engine::AudioPlayer* add_screen_sound(engine::Node& parent, std::string name, const char* sound,
                                      float pitch) {
  auto* player = parent.add_child(std::make_unique<engine::AudioPlayer>(std::move(name)));
  player->set_process_mode(engine::ProcessMode::ALWAYS);
  player->set_bus("SFX");
  player->set_pitch_scale(pitch);
  if (Services* services = Services::current()) {
    player->set_stream(engine::AudioStream::load((services->content_root() / sound).string()));
  }
  return player;
}

}  // namespace game
