/*
 * Turns the bytes of a WAV or OGG file into samples the mixer can use. decode_sound picks a
 * decoder by the leading bytes; either one unpacks the file and passes the raw samples to convert,
 * which runs them through an SDL audio stream. A failed step gives nullopt, and the decoded buffer
 * is freed once convert has returned.
 */
#include "engine/audio/audio_decoder.h"

#include <SDL_audio.h>
#include <SDL_rwops.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

bool starts_with(const std::vector<uint8_t>& bytes, const char* magic) {
  const size_t n = std::strlen(magic);
  // The size test comes first so that memcmp does not read past a short input.
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

// SDL's resampler keeps its last few hundred input frames back, even on a flush:
// silence pushed after the sound carries them out, and the result is cut to length.
constexpr size_t kTailPaddingFrames = 4096;

// Channels, rate and sample type to the mixer's format.
std::optional<std::vector<float>> convert(SDL_AudioFormat format, int channels, int rate, const void* data,
                                          size_t size) {
  if (channels <= 0 || rate <= 0) return std::nullopt;
  const size_t in_frame_bytes = size_t(SDL_AUDIO_BITSIZE(format) / 8) * size_t(channels);
  if (in_frame_bytes == 0) return std::nullopt;
  // Whole frames only: 10 bytes at 4 a frame give 2, and the rest is dropped.
  const size_t in_frames = size / in_frame_bytes;
  // Rounded up to keep the last partial frame: 1000 frames at 22050 Hz come to 2176.87, so 2177.
  const auto out_frames = size_t(std::ceil(double(in_frames) * MIX_RATE / rate));
  SDL_AudioStream* stream =
      SDL_NewAudioStream(format, Uint8(channels), rate, AUDIO_F32SYS, MIX_CHANNELS, MIX_RATE);
  if (!stream) return std::nullopt;
  // Unsigned 8-bit samples have their middle at 0x80, so zeros there would be a loud offset, not
  // silence.
  const std::vector<uint8_t> silence(kTailPaddingFrames * in_frame_bytes, format == AUDIO_U8 ? 0x80 : 0);
  std::optional<std::vector<float>> out;
  // A sound without frames skips the first put but still runs through, ending as an empty vector
  // instead of nullopt.
  if ((in_frames == 0 || SDL_AudioStreamPut(stream, data, int(in_frames * in_frame_bytes)) == 0) &&
      SDL_AudioStreamPut(stream, silence.data(), int(silence.size())) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    const int available = SDL_AudioStreamAvailable(stream);
    std::vector<float> samples(size_t(available) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream, samples.data(), available);
    if (got >= 0) {
      const size_t got_frames = size_t(got) / sizeof(float) / MIX_CHANNELS;
      // Cuts the padding off again; the minimum keeps resize from adding frames the stream did not
      // deliver.
      samples.resize(std::min(got_frames, out_frames) * MIX_CHANNELS);
      out = std::move(samples);
    }
  }
  SDL_FreeAudioStream(stream);
  return out;
}

std::optional<std::vector<float>> decode_wav(const std::vector<uint8_t>& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return std::nullopt;
  SDL_AudioSpec layout;
  Uint8* data = nullptr;
  Uint32 size = 0;
  // The 1 makes SDL close rw, on failure too, so no path here has to.
  if (!SDL_LoadWAV_RW(rw, 1, &layout, &data, &size)) return std::nullopt;
  auto out = convert(layout.format, layout.channels, layout.freq, data, size);
  SDL_FreeWAV(data);
  return out;
}

std::optional<std::vector<float>> decode_ogg(const std::vector<uint8_t>& bytes) {
  int channels = 0, rate = 0;
  short* data = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &data);
  if (frames < 0 || !data) return std::nullopt;
  // The frame count is per channel, so 1000 stereo frames are 1000 * 2 * 2 = 4000 bytes.
  auto out = convert(AUDIO_S16SYS, channels, rate, data, size_t(frames) * size_t(channels) * sizeof(short));
  std::free(data);
  return out;
}

}  // namespace

std::optional<std::vector<float>> decode_sound(const std::vector<uint8_t>& bytes) {
  if (starts_with(bytes, "RIFF")) return decode_wav(bytes);
  if (starts_with(bytes, "OggS")) return decode_ogg(bytes);
  return std::nullopt;
}

}  // namespace engine
