/*
 * Turns a sound file into a stream that voices can share, either decoded whole or kept compressed.
 * Both ways read the file into memory first. The streamed way then probes the bytes and falls back
 * to whole decoding when a cursor could not play them, so callers get a usable stream in either
 * case or null after one logged error.
 */
#include "engine/audio/audio_stream.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

// Through read_file, which refuses FIFOs and devices instead of waiting on them.
std::optional<std::vector<uint8_t>> read_bytes(const std::string& path) {
  const std::optional<std::string> file = read_file(path);
  if (!file) return std::nullopt;
  return std::vector<uint8_t>(file->begin(), file->end());
}

// Missing bytes and bytes that cannot be decoded end in the same log line and null.
std::shared_ptr<const AudioStream> decoded(const std::string& path,
                                           const std::optional<std::vector<uint8_t>>& bytes) {
  std::optional<std::vector<float>> samples;
  if (bytes) samples = decode_sound(*bytes);
  if (!samples) {
    log_error("Cannot load sound: " + path);
    return nullptr;
  }
  return std::make_shared<const AudioStream>(std::move(*samples));
}

// The length in frames of an OGG Vorbis file a cursor can stream; 0 when it cannot.
size_t streamable_frames(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 4 || std::memcmp(bytes.data(), "OggS", 4) != 0) return 0;
  int error = 0;
  stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, nullptr);
  if (!v) return 0;
  const stb_vorbis_info info = stb_vorbis_get_info(v);
  // A cursor does not resample and handles one or two channels, so other files report 0 and are
  // decoded whole.
  const size_t frames = info.sample_rate == unsigned(MIX_RATE) && (info.channels == 1 || info.channels == 2)
                            ? size_t(stb_vorbis_stream_length_in_samples(v))
                            : 0;
  stb_vorbis_close(v);
  return frames;
}

}  // namespace

std::shared_ptr<const AudioStream> AudioStream::load(const std::string& path) {
  return decoded(path, read_bytes(path));
}

std::shared_ptr<const AudioStream> AudioStream::open_streamed(const std::string& path) {
  std::optional<std::vector<uint8_t>> bytes = read_bytes(path);
  const size_t frames = bytes ? streamable_frames(*bytes) : 0;
  // Zero also covers an unread file, which `decoded` then logs; otherwise the bytes already read
  // are used again.
  if (frames == 0) return decoded(path, bytes);
  auto file = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
  // The constructor is private, out of reach of `make_shared`.
  return std::shared_ptr<const AudioStream>(new AudioStream(std::move(file), frames));
}

std::unique_ptr<StreamCursor> AudioStream::make_cursor() const {
  // Each call makes a new cursor with its own decoder, so voices sharing a stream keep separate
  // places.
  return streamed_ ? std::make_unique<StreamCursor>(streamed_) : nullptr;
}

}  // namespace engine
