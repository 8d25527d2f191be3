#pragma once
// A sound decoded once into the mixer's format (interleaved stereo floats at
// MIX_RATE); shared, never changed, by every voice that plays it.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_decoder.h"

namespace engine {

class AudioStream {
 public:
  explicit AudioStream(std::vector<float> samples) : samples_(std::move(samples)) {}

  // Null, with "Cannot load sound: <path>" in the error log, when the file is missing
  // or no sound this engine reads.
  static std::shared_ptr<const AudioStream> load(const std::string& path);

  size_t frame_count() const { return samples_.size() / MIX_CHANNELS; }
  // Seconds at pitch 1.
  double get_length() const { return double(frame_count()) / MIX_RATE; }
  const float* frames() const { return samples_.data(); }

 private:
  std::vector<float> samples_;
};

}  // namespace engine
