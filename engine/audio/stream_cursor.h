#pragma once
// A voice's place in a streamed sound (AudioStream::open_streamed): it decodes the
// compressed file a piece at a time as the voice moves on, and seeks when the voice
// jumps (round a loop, or a start part-way), so a long piece of music never lies
// decoded whole in memory, and starting it costs no more than reading its headers.
// Runs wherever the mixer runs; it needs no thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct stb_vorbis;

namespace engine {

class StreamCursor {
 public:
  // `file`: an OGG Vorbis file at MIX_RATE, mono or stereo, that opened before.
  explicit StreamCursor(std::shared_ptr<const std::vector<uint8_t>> file);
  ~StreamCursor();
  StreamCursor(const StreamCursor&) = delete;
  StreamCursor& operator=(const StreamCursor&) = delete;

  // The stereo frame at `index` into out[0] and out[1]; silence past the end.
  void read(size_t index, float* out);

 private:
  void decode_from(size_t index);

  std::shared_ptr<const std::vector<uint8_t>> file_;
  stb_vorbis* decoder_ = nullptr;
  int channels_ = 0;
  std::vector<float> window_;  // decoded frames, in the file's channels
  size_t first_ = 0;           // the window's first frame
  size_t count_ = 0;           // frames in the window
  size_t decoder_at_ = 0;      // the frame the decoder gives next
};

}  // namespace engine
