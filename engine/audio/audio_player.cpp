/*
 * Ties a scene node to at most one voice on the current audio server. The node keeps the settings
 * and copies them into a voice when it plays; later changes to volume, pitch or bus are also sent
 * to the live voice. The voice id is the only link between the two, and it goes back to 0 through
 * a stop or through the server's finished call.
 */
#include "engine/audio/audio_player.h"

#include "engine/core/property_field.h"

namespace engine {
namespace {

// A property read and written through the player's accessors, so that changes reach
// the sound playing.
template <class T>
Property accessor(std::string_view name, T (AudioPlayer::*get)() const, void (AudioPlayer::*set)(T)) {
  return Property{name, [get](const Object& o) { return Value((static_cast<const AudioPlayer&>(o).*get)()); },
                  [set](Object& o, const Value& v) {
                    // A JSON value of the wrong type throws before the setter runs, so the player
                    // keeps its old value and the caller gets false.
                    try {
                      (static_cast<AudioPlayer&>(o).*set)(v.get<T>());
                      return true;
                    } catch (const nlohmann::json::exception&) {
                      return false;
                    }
                  }};
}

}  // namespace

AudioPlayer::AudioPlayer(std::string name) : Node(std::move(name)) {}

AudioPlayer::~AudioPlayer() {
  stop();
}

const PropertyTable& AudioPlayer::class_properties() {
  static const PropertyTable table{
      &Node::class_properties(),
      {accessor<float>("volume_db", &AudioPlayer::get_volume_db, &AudioPlayer::set_volume_db),
       accessor<float>("pitch_scale", &AudioPlayer::get_pitch_scale, &AudioPlayer::set_pitch_scale),
       accessor<bool>("loop", &AudioPlayer::get_loop, &AudioPlayer::set_loop),
       Property{"bus", [](const Object& o) { return Value(static_cast<const AudioPlayer&>(o).get_bus()); },
                [](Object& o, const Value& v) {
                  // The bus getter returns a reference while its setter takes a value, which no
                  // single T of `accessor` fits, so this pair is written out and tests the type
                  // first.
                  if (!v.is_string()) return false;
                  static_cast<AudioPlayer&>(o).set_bus(v.get<std::string>());
                  return true;
                }},
       field("autoplay", &AudioPlayer::autoplay)}};
  return table;
}

void AudioPlayer::set_stream(std::shared_ptr<const AudioStream> stream) {
  // The voice holds its own share of the stream, so without this stop the old sound would play on
  // after the swap.
  stop();
  stream_ = std::move(stream);
}

void AudioPlayer::set_volume_db(float db) {
  volume_db_ = db;
  // With no voice the id is 0, which no voice has, so the call changes nothing and the stored
  // value waits for the next play.
  if (AudioServer* server = AudioServer::current()) server->set_voice_volume_db(voice_, db);
}

void AudioPlayer::set_pitch_scale(float pitch_scale) {
  pitch_scale_ = pitch_scale;
  if (AudioServer* server = AudioServer::current()) server->set_voice_pitch_scale(voice_, pitch_scale);
}

void AudioPlayer::set_bus(std::string bus) {
  bus_ = std::move(bus);
  if (AudioServer* server = AudioServer::current()) server->set_voice_bus(voice_, bus_);
}

void AudioPlayer::play(double from) {
  // Also clears the id, so the early return below cannot leave an old voice behind.
  stop();
  AudioServer* server = AudioServer::current();
  if (!server || !is_inside_tree()) return;
  // The callback holds a handle rather than `this`, since the player may be freed before the call
  // comes.
  const Handle<AudioPlayer> self{this};
  voice_ = server->play(stream_,
                        VoiceParams{volume_db_, pitch_scale_, bus_, loop_, from, Handle<Node>{this}, [self] {
                                      if (AudioPlayer* p = self.get()) {
                                        // Cleared before the signal, so that a listener may call
                                        // `play` again without its new id being wiped.
                                        p->voice_ = 0;
                                        p->finished.emit();
                                      }
                                    }});
}

void AudioPlayer::stop() {
  if (voice_ == 0) return;
  if (AudioServer* server = AudioServer::current()) server->stop_voice(voice_);
  voice_ = 0;
}

bool AudioPlayer::is_playing() const {
  const AudioServer* server = AudioServer::current();
  return voice_ != 0 && server && server->is_voice_playing(voice_);
}

double AudioPlayer::get_playback_position() const {
  const AudioServer* server = AudioServer::current();
  return server ? server->get_voice_position(voice_) : 0.0;
}

void AudioPlayer::_enter_tree() {
  if (autoplay) play();
}

void AudioPlayer::_exit_tree() {
  stop();
}

}  // namespace engine
