#include "src/core/game_sound.h"

#include "src/core/services.h"

namespace game {

std::shared_ptr<const engine::AudioStream> load_game_sound(const char* path) {
  const Services* services = Services::current();
  if (!services) return nullptr;
  return engine::AudioStream::load((services->content_root() / path).string());
}

}  // namespace game
