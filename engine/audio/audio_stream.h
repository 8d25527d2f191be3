#pragma once
// A sound in the mixer's format (interleaved stereo floats at MIX_RATE), shared, never
// changed, by every voice that plays it: decoded once, or for music kept as its
// compressed file that each voice decodes as it plays (StreamCursor).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_decoder.h"
#include "engine/audio/stream_cursor.h"

namespace engine {

class AudioStream {
 public:
  explicit AudioStream(std::vector<float> samples) : samples_(std::move(samples)) {}

  // Null, with "Cannot load sound: <path>" in the error log, when the file is missing
  // or no sound this engine reads.
  static std::shared_ptr<const AudioStream> load(const std::string& path);
  // The same, streamed when it is an OGG Vorbis file at MIX_RATE (mono or stereo), and
  // otherwise decoded whole as `load` does.
  static std::shared_ptr<const AudioStream> open_streamed(const std::string& path);

  size_t frame_count() const { return streamed_ ? streamed_frames_ : samples_.size() / MIX_CHANNELS; }
  // Seconds at pitch 1.
  double get_length() const { return double(frame_count()) / MIX_RATE; }
  bool is_streamed() const { return streamed_ != nullptr; }
  // The decoded frames; null for a streamed sound, which voices read through a cursor.
  const float* frames() const { return streamed_ ? nullptr : samples_.data(); }
  std::unique_ptr<StreamCursor> make_cursor() const;

 private:
  AudioStream(std::shared_ptr<const std::vector<uint8_t>> file, size_t frames)
      : streamed_(std::move(file)), streamed_frames_(frames) {}

  std::vector<float> samples_;
  std::shared_ptr<const std::vector<uint8_t>> streamed_;
  size_t streamed_frames_ = 0;
};

}  // namespace engine
