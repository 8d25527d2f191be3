/*
 * Turns requests for short sounds into SoundEffect children of this node. Most requests go through
 * add_to_queue into queue_, and _process later looks each one up in sounds_, applies its limit and
 * starts or restarts an instance; interface sounds skip the queue through play_now. The limits
 * rest on two records that make_instance and _process fill and _on_instance_finished clears: the
 * latest instance of an id, and the number of live ones.
 */
#include "src/core/sfx.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

namespace {

struct NamedSound {
  std::string_view id;
  std::string_view file;
};

// An id starting with "cast_" must go on with the spell's short id, because add_cast builds its
// lookup that way.
constexpr NamedSound kSounds[] = {
    {"hit", "sfx_damage_hit1.wav"},
    {"coin", "sfx_coin_double1.wav"},
    {"explosion_short", "sfx_exp_short.wav"},
    {"powerup", "sfx_powerup.wav"},
    {"healing", "sfx_healing.wav"},
    {"button_focus", "sfx_button_focus.wav"},
    {"button_pressed", "sfx_button_pressed.wav"},
    {"ultimate_on", "ultimate_on.wav"},
    {"new_best", "sfx_new_best.wav"},
    {"cast_light_ball", "casts/light_ball.wav"},
    {"cast_fire_ball", "casts/fire_ball.wav"},
    {"cast_ice_ball", "casts/ice_ball.wav"},
    {"cast_cold_bolt", "casts/cold_bolt.wav"},
    {"cast_arc_lightning", "casts/arc_lightning.wav"},
    {"cast_lightning_bolt", "casts/lightning_bolt.wav"},
    {"cast_crystal_rain", "casts/crystal_rain.wav"},
    {"cast_proximity_mines", "casts/proximity_mines.wav"},
    {"cast_shield", "casts/shield.wav"},
    {"cast_spiral_ball", "casts/spiral_ball.wav"},
};

// Casts come often and under the hits: well below the other sounds.
constexpr float CAST_VOLUME_DB = -12.0f;
constexpr int CAST_INSTANCES = 2;

// The pitch also sets how long a sound lasts: at 0.7 it takes about 1.4 times as long, and holds
// its place under a limit for that time.
float random_pitch_scale() {
  return float(engine::rng().randf_range(0.7, 1.0));
}

}  // namespace

SFX::SFX(const std::filesystem::path& sounds_dir) : engine::Node("SFX") {
  set_process_mode(engine::ProcessMode::ALWAYS);
  queue_.reserve(32);
  for (const NamedSound& sound : kSounds) {
    // A sound that fails to load is logged by the loader; its requests are skipped.
    if (auto stream = engine::AudioStream::load((sounds_dir / sound.file).string())) {
      set_sound(std::string(sound.id), std::move(stream));
    }
  }
}

void SFX::set_sound(const std::string& id, std::shared_ptr<const engine::AudioStream> stream) {
  sounds_[id + "_sfx"] = std::move(stream);
}

// Gives a pointer into the map, or null both for an unknown id and for one installed with an empty
// stream, so callers need a single check.
const std::shared_ptr<const engine::AudioStream>* SFX::find_sound(std::string_view id) const {
  auto it = sounds_.find(std::string(id) + "_sfx");
  return it == sounds_.end() || !it->second ? nullptr : &it->second;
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

// Healing is tested first because its id also matches the general potion prefix. Consumables that
// are not potions make no sound here.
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

// A spell without a sound of its own is still queued; _process then finds no stream and skips it.
void SFX::add_cast(std::string_view spell_id) {
  add_to_queue({.id = "cast_" + std::string(spell_id),
                .size = CAST_INSTANCES,
                .random_pitch = true,
                .volume_db = CAST_VOLUME_DB});
}

// With a size of 3, ten hits before the next _process leave three entries in the queue and seven
// return early. Requests with `once` or `one` are not counted here.
void SFX::add_to_queue(Entry entry) {
  if (entry.size > 0 && !entry.once && !entry.one) {
    // `size` requests of an id and size queued already will fill its places (or find them
    // full): one more would be dropped when served, so a blast through a crowd queues a few.
    auto queued = std::find_if(queued_sizes_.begin(), queued_sizes_.end(),
                               [&](const QueuedSize& q) { return q.size == entry.size && q.id == entry.id; });
    // The iterator is taken anew from insert, since growing the vector can invalidate the old one.
    if (queued == queued_sizes_.end()) queued = queued_sizes_.insert(queued, {entry.id, entry.size, 0});
    if (queued->count >= entry.size) return;
    ++queued->count;
  }
  queue_.push_back(std::move(entry));
}

void SFX::play_now(std::string_view id, bool random_pitch) {
  if (const auto* stream = find_sound(id)) {
    add_child(std::make_unique<SoundEffect>(*stream, random_pitch ? random_pitch_scale() : 1.0f));
  }
}

SoundEffect* SFX::make_instance(const Entry& entry,
                                const std::shared_ptr<const engine::AudioStream>& stream) {
  auto* node =
      add_child(std::make_unique<SoundEffect>(stream, entry.random_pitch ? random_pitch_scale() : 1.0f));
  node->set_volume_db(entry.volume_db);
  if (entry.once || entry.one || entry.size > 0) {
    // The id is copied into the callback because `entry` refers to an element of queue_, which is
    // cleared long before the sound ends.
    node->finished.connect(this, [this, id = entry.id] { _on_instance_finished(id); });
  }
  queue_once_[entry.id] = node;
  return node;
}

void SFX::_process(double /*delta*/) {
  if (queue_.empty()) return;
  for (const Entry& entry : queue_) {
    const auto* stream = find_sound(entry.id);
    if (!stream) continue;
    if (entry.once || entry.one) {
      auto recorded = queue_once_.find(entry.id);
      SoundEffect* playing = recorded == queue_once_.end() ? nullptr : recorded->second.get();
      // `one` restarts a playing instance and `once` leaves it alone; with nothing playing, both
      // make a new one.
      if (playing && entry.one) {
        playing->restart();
      } else if (!playing || !entry.once) {
        make_instance(entry, *stream);
      }
    } else if (entry.size > 0) {
      // A first request creates the count at 0. With a size of 3 and one hit still sounding, two
      // of three queued hits start and the third is dropped.
      int& live = queue_size_[entry.id];
      if (live >= entry.size) continue;
      ++live;
      make_instance(entry, *stream);
    } else {
      make_instance(entry, *stream);
    }
  }
  // Both are cleared together: counts left behind would make add_to_queue refuse requests for
  // places no longer taken.
  queue_.clear();
  queued_sizes_.clear();
}

// Frees the place the instance held. Sounds played as `one` or `once` have no count, so for them
// only the record goes.
void SFX::_on_instance_finished(const std::string& id) {
  queue_once_.erase(id);
  auto it = queue_size_.find(id);
  if (it != queue_size_.end() && --it->second <= 0) queue_size_.erase(it);
}

}  // namespace game
