#pragma once
// Decodes sound files into the mixer's format: interleaved stereo floats at
// `MIX_RATE`. WAV through SDL (any PCM layout SDL reads), OGG Vorbis through
// stb_vorbis; the kind is told by the file's first bytes, not its name.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

inline constexpr int MIX_RATE = 48000;
inline constexpr int MIX_CHANNELS = 2;

// Nothing when the bytes are no sound this decoder reads.
std::optional<std::vector<float>> decode_sound(const std::vector<uint8_t>& bytes);

}  // namespace engine
