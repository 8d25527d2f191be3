/*
 * Opens the default sound output and feeds it by queueing samples. open starts SDL's audio
 * subsystem if it is not yet running and returns null, with the reason logged, when there is no
 * real output. Only a device that started the subsystem shuts it down again.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/audio/audio_decoder.h"
#include "engine/core/log.h"

namespace engine {
namespace {
constexpr size_t kFrameBytes = sizeof(float) * MIX_CHANNELS;
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
  const bool owns_subsystem = !SDL_WasInit(SDL_INIT_AUDIO);
  if (owns_subsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_info(std::string("No audio device: ") + SDL_GetError());
    return nullptr;
  }
  auto give_up = [&](std::string_view why) {
    log_info(std::string("No audio device: ") + std::string(why));
    if (owns_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::unique_ptr<AudioDevice>();
  };
  const char* driver = SDL_GetCurrentAudioDriver();
  const std::string_view name = driver ? driver : "";
  // SDL's dummy and disk drivers open without a sound card, so they count as no device.
  if (name.empty() || name == "dummy" || name == "disk") return give_up(name);

  SDL_AudioSpec want{};
  want.freq = MIX_RATE;
  want.format = AUDIO_F32SYS;
  want.channels = MIX_CHANNELS;
  want.samples = 1024;
  want.callback = nullptr;  // fed with SDL_QueueAudio
  SDL_AudioSpec have{};
  // With no changes allowed, SDL converts for the hardware itself, so kFrameBytes stays true to
  // what is queued.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) return give_up(SDL_GetError());
  // SDL opens devices paused; this starts playback.
  SDL_PauseAudioDevice(id, 0);
  return std::unique_ptr<AudioDevice>(new AudioDevice(id, owns_subsystem));
}

AudioDevice::~AudioDevice() {
  // The device must close before its subsystem goes.
  SDL_CloseAudioDevice(id_);
  if (owns_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t AudioDevice::queued_frames() const {
  return SDL_GetQueuedAudioSize(id_) / kFrameBytes;
}

void AudioDevice::queue(const float* samples, size_t frames) {
  SDL_QueueAudio(id_, samples, Uint32(frames * kFrameBytes));
}

}  // namespace engine
