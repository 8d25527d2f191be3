/*
 * Mixes the playing voices into stereo blocks and sends them to the sound card, or drops them when
 * there is none. An update works out how many frames are due and mixes them in chunks; each chunk
 * adds up the voices, removes the ended ones and only then runs their finished calls. Voices are
 * found by id through a linear search, and an id that matches nothing is ignored. Loaded streams
 * stay in two caches for the server's lifetime.
 */
#include "engine/audio/audio_server.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_notes.h"

namespace engine {
namespace {

AudioServer* g_current_server = nullptr;
// Shared by all servers, so an id from one matches nothing in another; it starts at 1 because 0
// means no voice.
VoiceId g_next_voice = 1;
constexpr size_t kChunkFrames = 1024;
// Keeps every step above zero: a voice at zero would never end, and a negative one would run off
// the front of the stream.
constexpr float kMinPitch = 0.01f;

// 0 dB gives 1, -20 dB gives 0.1 and +20 dB gives 10.
float db_to_linear(float db) {
  return std::pow(10.0f, db / 20.0f);
}

}  // namespace

// Master must stay first, since index 0 is both the fallback bus and the one the others feed.
AudioServer::AudioServer()
    : buses_{{"Master"}, {"Music"}, {"SFX"}},
      scratch_(kChunkFrames * MIX_CHANNELS),
      previous_current_(g_current_server) {
  g_current_server = this;
}

AudioServer::~AudioServer() {
  // Gives the role back to the server that had it before, which suits servers destroyed in the
  // reverse order of their making.
  if (g_current_server == this) g_current_server = previous_current_;
}

AudioServer* AudioServer::current() {
  return g_current_server;
}

bool AudioServer::open_device() {
  if (!device_) device_ = AudioDevice::open();
  return device_ != nullptr;
}

void AudioServer::update(double frame_seconds) {
  if (device_) {
    const auto target = size_t(DEVICE_QUEUE_SECONDS * MIX_RATE);
    const size_t queued = device_->queued_frames();
    // Only the shortfall is mixed: at 48 kHz the target is about 3600 frames, so with 3000 still
    // queued about 600 are added. The frame's length plays no part here.
    if (queued < target) mix_and_output(target - queued);
    return;
  }
  frames_due_ += std::max(0.0, frame_seconds) * MIX_RATE;
  const double whole = std::floor(frames_due_);
  // The fraction is carried over so the clock does not drift: at 48 kHz a frame of 1/144 s is
  // 333.33 samples long, so 333 are mixed and 0.33 waits for the next update.
  frames_due_ -= whole;
  mix_and_output(size_t(whole));
}

void AudioServer::mix_and_output(size_t frames) {
  while (frames > 0) {
    const size_t n = std::min(frames, kChunkFrames);
    // Finished calls run inside each `mix`, so a sound started by one in the first chunk is
    // already heard in the second.
    mix(scratch_.data(), n);
    if (device_) device_->queue(scratch_.data(), n);
    frames -= n;
  }
}

void AudioServer::mix(float* out, size_t frames) {
  std::fill(out, out + frames * MIX_CHANNELS, 0.0f);
  for (Voice& v : voices_) {
    // An empty handle could mean no owner was given or the owner is gone; this flag, set at the
    // start, tells them apart.
    if (v.has_owner) {
      const Node* owner = v.owner.get();
      if (!owner) {
        v.ended = true;
        continue;
      }
      // Skipped without moving its position, so the voice resumes where it was.
      if (!owner->can_process()) continue;
    }
    if (!mix_voice(v, out, frames)) {
      v.ended = true;
      if (v.on_finished) finished_.push_back(std::move(v.on_finished));
    }
  }
  // Ended voices are only marked in the loop and removed here, because erasing there would upset
  // the iteration.
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
  for (size_t i = 0; i < frames * MIX_CHANNELS; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  mixed_frames_ += frames;
  if (finished_.empty()) return;
  // A finished call may play or stop voices, even mix again: hand them a quiet list.
  std::vector<std::function<void()>> calls = std::move(finished_);
  // A moved-from vector is not promised to be empty, and a call below may enter `mix` again.
  finished_.clear();
  for (auto& call : calls) call();
}

bool AudioServer::mix_voice(Voice& v, float* out, size_t frames) const {
  const size_t n = v.stream->frame_count();
  const float* s = v.stream->frames();
  const float gain = v.gain * bus_gain(v.bus);
  for (size_t i = 0; i < frames; ++i) {
    if (v.position >= double(n)) {
      if (!v.loop) return false;
      // Keeps the overshoot, so a loop stays in time: position 100.5 in a 100-frame stream becomes
      // 0.5. The length is never 0 here, as `play` refuses empty streams.
      v.position = std::fmod(v.position, double(n));
    }
    const auto i0 = size_t(v.position);
    // The frame after the last is the first one in a loop; otherwise the last frame is blended
    // with itself.
    const size_t i1 = i0 + 1 < n ? i0 + 1 : (v.loop ? 0 : i0);
    const float t = float(v.position - double(i0));
    float a[MIX_CHANNELS], b[MIX_CHANNELS];
    if (v.cursor) {
      v.cursor->read(i0, a);
      v.cursor->read(i1, b);
    } else {
      std::copy_n(s + i0 * MIX_CHANNELS, MIX_CHANNELS, a);
      std::copy_n(s + i1 * MIX_CHANNELS, MIX_CHANNELS, b);
    }
    // Linear blend between neighbours: position 10.25 takes three quarters of frame 10 and one
    // quarter of frame 11.
    for (int c = 0; c < MIX_CHANNELS; ++c) out[i * MIX_CHANNELS + c] += (a[c] + (b[c] - a[c]) * t) * gain;
    v.position += v.step;
  }
  // Tested again so that a voice whose last frame fell on the end of this block finishes now and
  // not one call later.
  return v.loop || v.position < double(n);
}

int AudioServer::get_bus_index(std::string_view name) const {
  for (size_t i = 0; i < buses_.size(); ++i) {
    if (buses_[i].name == name) return int(i);
  }
  return -1;
}

const std::string& AudioServer::get_bus_name(int bus) const {
  static const std::string kNone;
  return bus >= 0 && bus < get_bus_count() ? buses_[size_t(bus)].name : kNone;
}

void AudioServer::set_bus_volume_db(int bus, float db) {
  if (bus >= 0 && bus < get_bus_count()) buses_[size_t(bus)].volume_db = db;
}

float AudioServer::get_bus_volume_db(int bus) const {
  return bus >= 0 && bus < get_bus_count() ? buses_[size_t(bus)].volume_db : 0.0f;
}

void AudioServer::set_bus_mute(int bus, bool mute) {
  if (bus >= 0 && bus < get_bus_count()) buses_[size_t(bus)].mute = mute;
}

bool AudioServer::is_bus_mute(int bus) const {
  return bus >= 0 && bus < get_bus_count() && buses_[size_t(bus)].mute;
}

int AudioServer::bus_or_master(std::string_view name) const {
  // An unknown name gives -1, which becomes 0, the Master bus.
  return std::max(0, get_bus_index(name));
}

float AudioServer::bus_gain(int bus) const {
  const Bus& b = buses_[size_t(bus)];
  const float gain = b.mute ? 0.0f : db_to_linear(b.volume_db);
  // Master's gain applies to every other bus, so -20 dB on SFX and on Master gives 0.1 × 0.1 =
  // 0.01, and muting Master silences all.
  return bus == 0 ? gain : gain * bus_gain(0);
}

std::shared_ptr<const AudioStream> AudioServer::load_stream(const std::string& path) {
  auto it = streams_.find(path);
  if (it == streams_.end()) {
    FrameNoteScope note("sound", path);
    // A null result is stored too, so a failed path is not tried again.
    it = streams_.emplace(path, AudioStream::load(path)).first;
  }
  return it->second;
}

std::shared_ptr<const AudioStream> AudioServer::load_streamed(const std::string& path) {
  auto it = streamed_.find(path);
  if (it == streamed_.end()) {
    FrameNoteScope note("music", path);
    it = streamed_.emplace(path, AudioStream::open_streamed(path)).first;
  }
  return it->second;
}

VoiceId AudioServer::play(std::shared_ptr<const AudioStream> stream, VoiceParams params) {
  if (!stream || stream->frame_count() == 0) return 0;
  // Settled once here, so that a later loss of the owner can be noticed in `mix`.
  const bool has_owner = params.owner.is_valid();
  Voice v{g_next_voice++,
          std::move(stream),
          std::max(0.0, params.from) * MIX_RATE,
          std::max(params.pitch_scale, kMinPitch),
          db_to_linear(params.volume_db),
          bus_or_master(params.bus),
          params.loop,
          has_owner,
          params.owner,
          std::move(params.on_finished)};
  // Null for a decoded stream, which tells `mix_voice` to read the samples directly.
  v.cursor = v.stream->make_cursor();
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

// The pointer holds only until the voice list next changes.
AudioServer::Voice* AudioServer::find_voice(VoiceId id) {
  for (Voice& v : voices_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

const AudioServer::Voice* AudioServer::find_voice(VoiceId id) const {
  return const_cast<AudioServer*>(this)->find_voice(id);
}

void AudioServer::stop_voice(VoiceId voice) {
  std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

bool AudioServer::is_voice_playing(VoiceId voice) const {
  return find_voice(voice) != nullptr;
}

double AudioServer::get_voice_position(VoiceId voice) const {
  const Voice* v = find_voice(voice);
  // Counted in stream time, so at pitch 2 it advances two seconds for each second heard.
  return v ? v->position / MIX_RATE : 0.0;
}

void AudioServer::set_voice_volume_db(VoiceId voice, float db) {
  if (Voice* v = find_voice(voice)) v->gain = db_to_linear(db);
}

void AudioServer::set_voice_pitch_scale(VoiceId voice, float pitch_scale) {
  if (Voice* v = find_voice(voice)) v->step = std::max(pitch_scale, kMinPitch);
}

void AudioServer::set_voice_bus(VoiceId voice, std::string_view bus) {
  if (Voice* v = find_voice(voice)) v->bus = bus_or_master(bus);
}

}  // namespace engine
