#pragma once
// The sound card, fed from the main thread: no callback, the mixer queues what it
// mixed (SDL_QueueAudio). No thread of ours, so a browser build can work the same.

#include <SDL_audio.h>

#include <cstddef>
#include <memory>

namespace engine {

class AudioDevice {
 public:
  // Null when there is no device to hear, including SDL's silent drivers (dummy,
  // disk): the mixer then follows the frame clock instead of the card.
  static std::unique_ptr<AudioDevice> open();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Frames mixed but not yet played.
  size_t queued_frames() const;
  void queue(const float* samples, size_t frames);

 private:
  AudioDevice(SDL_AudioDeviceID id, bool owns_subsystem) : id_(id), owns_subsystem_(owns_subsystem) {}

  SDL_AudioDeviceID id_;
  bool owns_subsystem_;
};

}  // namespace engine
