#include "src/core/music.h"

#include "engine/audio/audio_server.h"
#include "src/core/services.h"

namespace game {

std::unique_ptr<engine::AudioPlayer> make_music_player() {
  auto player = std::make_unique<engine::AudioPlayer>("music_player");
  player->set_bus("Music");
  return player;
}

void play_looped_music(engine::AudioPlayer& player, const char* path) {
  engine::AudioServer* audio = engine::AudioServer::current();
  const Services* services = Services::current();
  if (!audio || !services) return;
  // Streamed: decoded whole, a theme would stall the frame that starts it and hold
  // tens of megabytes. The server keeps it open, so a reloaded scene starts at once.
  player.set_stream(audio->load_streamed((services->content_root() / path).string()));
  player.set_loop(true);
  player.play();
}

}  // namespace game
