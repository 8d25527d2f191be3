#include "src/core/game_sound.h"

#include <string>
#include <unordered_map>

#include "src/core/services.h"

namespace game {

std::shared_ptr<const engine::AudioStream> load_game_sound(const char* path) {
  const Services* services = Services::current();
  if (!services) return nullptr;
  // Decoded once per file: the popups and effects of every new run ask again, and
  // decoding them all held up the frame that starts the run.
  static std::unordered_map<std::string, std::shared_ptr<const engine::AudioStream>> decoded;
  const std::string file = (services->content_root() / path).string();
  if (auto known = decoded.find(file); known != decoded.end()) return known->second;
  std::shared_ptr<const engine::AudioStream> stream = engine::AudioStream::load(file);
  if (stream) decoded.emplace(file, stream);
  return stream;
}

}  // namespace game
