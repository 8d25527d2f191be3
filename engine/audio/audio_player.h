#pragma once
// A node that plays one stream on a bus: volume, pitch by resampling, looping.
// It plays only inside a tree, holds still while it does not process (a paused tree,
// unless its process mode says otherwise), and stops when it leaves the tree.
// Plays on `AudioServer::current()`; without a server, or without a stream, it is
// silent and never plays.

#include <memory>
#include <string>

#include "engine/audio/audio_server.h"
#include "engine/core/node.h"

namespace engine {

class AudioPlayer : public Node {
 public:
  explicit AudioPlayer(std::string name = "audio_player");
  ~AudioPlayer() override;

  // A new stream stops the one playing.
  void set_stream(std::shared_ptr<const AudioStream> stream);
  const std::shared_ptr<const AudioStream>& get_stream() const { return stream_; }
  // Changes apply to the sound playing too.
  void set_volume_db(float db);
  float get_volume_db() const { return volume_db_; }
  void set_pitch_scale(float pitch_scale);
  float get_pitch_scale() const { return pitch_scale_; }
  void set_bus(std::string bus);
  const std::string& get_bus() const { return bus_; }
  // Takes effect at the next `play`.
  void set_loop(bool loop) { loop_ = loop; }
  bool get_loop() const { return loop_; }
  // Plays on entering the tree.
  bool autoplay = false;

  // From `from` seconds; restarts a sound already playing (without `finished`).
  void play(double from = 0.0);
  void stop();
  bool is_playing() const;
  double get_playback_position() const;

  // When a sound that does not loop reached its end.
  Signal<> finished;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _enter_tree() override;
  void _exit_tree() override;

 private:
  std::shared_ptr<const AudioStream> stream_;
  float volume_db_ = 0.0f;
  float pitch_scale_ = 1.0f;
  std::string bus_ = "Master";
  bool loop_ = false;
  VoiceId voice_ = 0;
};

}  // namespace engine
