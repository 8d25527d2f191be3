#include "src/core/sfx.h"

#include <cstdint>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

namespace {

struct NamedSound {
  std::string_view id;
  std::string_view file;
};

constexpr NamedSound kSounds[] = {
    {"hit", "sfx_damage_hit1.wav"},
    {"coin", "sfx_coin_double1.wav"},
    {"explosion_short", "sfx_exp_short.wav"},
    {"powerup", "sfx_powerup.wav"},
    {"healing", "sfx_healing.wav"},
    {"button_focus", "sfx_button_focus.wav"},
    {"button_pressed", "sfx_button_pressed.wav"},
    {"ultimate_on", "ultimate_on.wav"},
};

uint32_t read_u32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t read_u16(const unsigned char* p) {
  return uint16_t(p[0] | p[1] << 8);
}

// The playing time of a PCM WAV file, from its "fmt " and "data" chunks; 0 when it is not one.
double wav_length(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12)) return 0.0;
  if (std::string_view(reinterpret_cast<char*>(header), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<char*>(header) + 8, 4) != "WAVE")
    return 0.0;
  uint32_t byte_rate = 0;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    const std::string_view name(reinterpret_cast<char*>(chunk), 4);
    const uint32_t size = read_u32(chunk + 4);
    if (name == "fmt " && size >= 16) {
      unsigned char fmt[16];
      if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0.0;
      if (read_u16(fmt) != 1) return 0.0;  // PCM only
      byte_rate = read_u32(fmt + 8);
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (name == "data") {
      return byte_rate ? double(size) / byte_rate : 0.0;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0.0;
}

float random_pitch_scale() {
  return float(engine::rng().randf_range(0.7, 1.0));
}

}  // namespace

SFX::SFX(const std::filesystem::path& sounds_dir) : engine::Node("SFX") {
  set_process_mode(engine::ProcessMode::ALWAYS);
  queue_.reserve(32);
  for (const NamedSound& sound : kSounds) {
    const std::filesystem::path path = sounds_dir / sound.file;
    const double length = wav_length(path);
    if (length <= 0.0) {
      engine::log_error("Cannot load sound: " + path.string());
      continue;
    }
    set_sound(std::string(sound.id), SoundClip{path.string(), length});
  }
}

void SFX::set_sound(const std::string& id, SoundClip clip) {
  sounds_[id + "_sfx"] = std::move(clip);
}

const SoundClip* SFX::find_sound(std::string_view id) const {
  auto it = sounds_.find(std::string(id) + "_sfx");
  return it == sounds_.end() ? nullptr : &it->second;
}

void SFX::add_hit() {
  add_to_queue({.id = "hit", .size = 3, .random_pitch = true});
}
void SFX::add_coin() {
  add_to_queue({.id = "coin", .size = 3});
}
void SFX::add_explosion_short() {
  add_to_queue({.id = "explosion_short", .size = 3, .random_pitch = true});
}
void SFX::add_powerup() {
  add_to_queue({.id = "powerup", .one = true, .random_pitch = true});
}

void SFX::add_consumable(std::string_view consumable_id) {
  if (consumable_id == "consumable_potion_of_healing") {
    add_to_queue({.id = "healing", .one = true, .random_pitch = true});
  } else if (consumable_id.starts_with("consumable_potion")) {
    add_powerup();
  }
}

void SFX::add_button_focus() {
  play_now("button_focus", true);
}
void SFX::add_button_pressed() {
  play_now("button_pressed", false);
}
void SFX::add_ultimate_on() {
  play_now("ultimate_on", true);
}

void SFX::add_to_queue(Entry entry) {
  queue_.push_back(std::move(entry));
}

void SFX::play_now(std::string_view id, bool random_pitch) {
  if (const SoundClip* clip = find_sound(id)) {
    add_child(std::make_unique<SoundEffect>(*clip, random_pitch ? random_pitch_scale() : 1.0f));
  }
}

SoundEffect* SFX::make_instance(const Entry& entry, const SoundClip& clip) {
  auto* node =
      add_child(std::make_unique<SoundEffect>(clip, entry.random_pitch ? random_pitch_scale() : 1.0f));
  if (entry.once || entry.one || entry.size > 0) {
    node->finished.connect(this, [this, id = entry.id] { _on_instance_finished(id); });
  }
  queue_once_[entry.id] = node;
  return node;
}

void SFX::_process(double /*delta*/) {
  if (queue_.empty()) return;
  for (const Entry& entry : queue_) {
    const SoundClip* clip = find_sound(entry.id);
    if (!clip) continue;
    if (entry.once || entry.one) {
      auto recorded = queue_once_.find(entry.id);
      SoundEffect* playing = recorded == queue_once_.end() ? nullptr : recorded->second.get();
      if (playing && entry.one) {
        playing->restart();
      } else if (!playing || !entry.once) {
        make_instance(entry, *clip);
      }
    } else if (entry.size > 0) {
      int& live = queue_size_[entry.id];
      if (live >= entry.size) continue;
      ++live;
      make_instance(entry, *clip);
    } else {
      make_instance(entry, *clip);
    }
  }
  queue_.clear();
}

void SFX::_on_instance_finished(const std::string& id) {
  queue_once_.erase(id);
  auto it = queue_size_.find(id);
  if (it != queue_size_.end() && --it->second <= 0) queue_size_.erase(it);
}

}  // namespace game
