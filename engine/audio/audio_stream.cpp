#include "engine/audio/audio_stream.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<const AudioStream> AudioStream::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::optional<std::vector<float>> samples;
  if (in) {
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    samples = decode_sound(bytes);
  }
  if (!samples) {
    log_error("Cannot load sound: " + path);
    return nullptr;
  }
  return std::make_shared<const AudioStream>(std::move(*samples));
}

}  // namespace engine
