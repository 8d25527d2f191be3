#pragma once
// The mixer: buses with volume and mute, voices that play streams, and the output.
// Buses "Master" (index 0), "Music" and "SFX"; the last two feed Master, so a
// voice on SFX sounds at voice × SFX × Master.
//
// The clock. Everything runs on the main thread: `update(frame_seconds)` once a frame
// mixes what the output needs. With a sound card that is enough to keep about 75 ms
// queued; without one (headless runs, CI, SDL's dummy driver) it mixes exactly the
// frame's length and throws it away, so voices end, and `on_finished` calls come,
// at the same frame times as with sound. Tests can also pull samples with `mix`.
// A voice ends in the mixer call that plays its last sample; its `on_finished` runs
// after that call's mixing, so it may play, stop and free freely.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"

namespace engine {

using VoiceId = uint64_t;  // 0 is no voice; ids are never reused, not even by another server

struct VoiceParams {
  float volume_db = 0.0f;
  // Playback speed and pitch together: 0.5 plays an octave lower and twice as long.
  float pitch_scale = 1.0f;
  std::string bus = "Master";  // an unknown bus plays on Master
  bool loop = false;
  double from = 0.0;  // seconds into the stream
  // When set, the voice holds still while this node does not process (a paused tree)
  // and stops when the node is gone.
  Handle<Node> owner{};
  // When a voice that does not loop reaches its end (not after `stop_voice`).
  std::function<void()> on_finished{};
};

class AudioServer {
 public:
  static constexpr double DEVICE_QUEUE_SECONDS = 0.075;

  AudioServer();
  ~AudioServer();
  AudioServer(const AudioServer&) = delete;
  AudioServer& operator=(const AudioServer&) = delete;

  // The server made last and still alive: the one players play on.
  static AudioServer* current();

  // Plays through the sound card from now on; false (and the frame clock goes on)
  // when there is none to hear.
  bool open_device();
  bool has_device() const { return device_ != nullptr; }

  // Once a frame, with the frame's real (unscaled) length.
  void update(double frame_seconds);
  // Mixes the next `frames` stereo frames into `out` (2 × frames floats, overwritten),
  // advancing every voice; then delivers the finished calls.
  void mix(float* out, size_t frames);
  // Seconds mixed so far.
  double get_mix_time() const { return double(mixed_frames_) / MIX_RATE; }

  // -1 for an unknown name.
  int get_bus_index(std::string_view name) const;
  int get_bus_count() const { return int(buses_.size()); }
  const std::string& get_bus_name(int bus) const;
  // Out-of-range indices are ignored (and read as 0 dB, not muted).
  void set_bus_volume_db(int bus, float db);
  float get_bus_volume_db(int bus) const;
  void set_bus_mute(int bus, bool mute);
  bool is_bus_mute(int bus) const;

  // The stream decoded from `path`, loaded once; a failed load is logged once and
  // gives null every time after.
  std::shared_ptr<const AudioStream> load_stream(const std::string& path);
  // The same for music, streamed (AudioStream::open_streamed).
  std::shared_ptr<const AudioStream> load_streamed(const std::string& path);

  // 0 (nothing plays) for a null or empty stream.
  VoiceId play(std::shared_ptr<const AudioStream> stream, VoiceParams params = {});
  // Ends the voice without its finished call.
  void stop_voice(VoiceId voice);
  bool is_voice_playing(VoiceId voice) const;
  // Seconds into the stream; 0 for a voice that does not play.
  double get_voice_position(VoiceId voice) const;
  void set_voice_volume_db(VoiceId voice, float db);
  void set_voice_pitch_scale(VoiceId voice, float pitch_scale);
  void set_voice_bus(VoiceId voice, std::string_view bus);
  size_t get_voice_count() const { return voices_.size(); }

 private:
  struct Bus {
    std::string name;
    float volume_db = 0.0f;
    bool mute = false;
  };
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioStream> stream;
    double position;  // in stream frames
    double step;      // stream frames per output frame
    float gain;
    int bus;
    bool loop;
    bool has_owner;
    Handle<Node> owner;
    std::function<void()> on_finished;
    bool ended = false;
    std::unique_ptr<StreamCursor> cursor{};  // for a streamed sound
  };

  Voice* find_voice(VoiceId id);
  const Voice* find_voice(VoiceId id) const;
  int bus_or_master(std::string_view name) const;
  float bus_gain(int bus) const;
  // Adds the voice's next frames into out; false when it reached its end.
  bool mix_voice(Voice& voice, float* out, size_t frames) const;
  void mix_and_output(size_t frames);

  std::vector<Bus> buses_;
  std::vector<Voice> voices_;
  std::vector<std::function<void()>> finished_;  // reused by mix
  std::vector<float> scratch_;
  std::map<std::string, std::shared_ptr<const AudioStream>, std::less<>> streams_;
  std::map<std::string, std::shared_ptr<const AudioStream>, std::less<>> streamed_;
  std::unique_ptr<AudioDevice> device_;
  uint64_t mixed_frames_ = 0;
  double frames_due_ = 0.0;
  AudioServer* previous_current_;
};

}  // namespace engine
