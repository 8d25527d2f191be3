/*
 * Plays a strike's sound at a varied pitch and can tie a node's lifetime to its end.
 */
#include "src/spells/strike_common/spell_sound.h"

#include "engine/audio/audio_server.h"
#include "engine/core/random.h"
#include "src/core/services.h"

namespace game {

SpellSound::SpellSound(const std::string& sound) : engine::AudioPlayer("sfx") {
  set_bus("SFX");
  engine::AudioServer* server = engine::AudioServer::current();
  Services* services = Services::current();
  if (server && services) set_stream(server->load_stream((services->content_root() / sound).string()));
}

void SpellSound::play_pitched(double low, double high) {
  set_pitch_scale(float(engine::rng().randf_range(low, high)));
  play();
}

void SpellSound::free_when_done(engine::Node& node) {
  // A player that is not playing has no end to wait for, so relying on finished here could leave
  // the node in place forever.
  if (!is_playing()) {
    node.queue_free();
    return;
  }
  finished.connect(&node, [&node] { node.queue_free(); });
}

}  // namespace game
