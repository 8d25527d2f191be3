/*
 * Gives access by frame index to a compressed Vorbis file through a window of decoded frames. A
 * read inside the window is a plain copy; one outside it refills the window from the frame asked
 * for.
 */
#include "engine/audio/stream_cursor.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/audio_decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

// About 85 ms at 48 kHz: a handful of decodes a second.
constexpr size_t kWindowFrames = 4096;
static_assert(MIX_CHANNELS == 2, "a cursor reads stereo frames");

}  // namespace

StreamCursor::StreamCursor(std::shared_ptr<const std::vector<uint8_t>> file) : file_(std::move(file)) {
  int error = 0;
  // The decoder reads straight from these bytes without copying them, so `file_` must live as long
  // as it does.
  decoder_ = stb_vorbis_open_memory(file_->data(), int(file_->size()), &error, nullptr);
  assert(decoder_ && "a streamed sound opens once it opened before");
  channels_ = std::clamp(stb_vorbis_get_info(decoder_).channels, 1, 2);
  window_.resize(kWindowFrames * size_t(channels_));
}

StreamCursor::~StreamCursor() {
  stb_vorbis_close(decoder_);
}

void StreamCursor::decode_from(size_t index) {
  // Reading on in order needs no seek; only a jump does.
  if (index != decoder_at_) {
    stb_vorbis_seek(decoder_, unsigned(index));
    decoder_at_ = index;
  }
  const int got =
      stb_vorbis_get_samples_float_interleaved(decoder_, channels_, window_.data(), int(window_.size()));
  first_ = index;
  count_ = size_t(std::max(got, 0));
  decoder_at_ += count_;
}

void StreamCursor::read(size_t index, float* out) {
  if (index < first_ || index >= first_ + count_) decode_from(index);
  // Still outside after a refill means the decoder had nothing left to give.
  if (index >= first_ + count_) {
    out[0] = out[1] = 0.0f;
    return;
  }
  const float* frame = window_.data() + (index - first_) * size_t(channels_);
  out[0] = frame[0];
  // In a mono file this is index 0 again, so both sides get the same sample.
  out[1] = frame[channels_ - 1];
}

}  // namespace engine
