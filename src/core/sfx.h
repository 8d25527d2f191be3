#pragma once
// The short sounds shared by many parts of the game. Frequent ones (hits, coins,
// explosions, potions) are queued and started once per frame, with per-sound limits so
// that a burst of hits does not stack dozens of copies; interface sounds play at once.
// Each sound plays in its own SoundEffect child, which frees itself when done. Runs while
// the game is paused: the screens open then make sounds too.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "src/core/sound_effect.h"

namespace game {

class SFX : public engine::Node {
 public:
  // One request, served in the next per-frame update.
  struct Entry {
    std::string id;
    // While an instance plays, further requests are dropped.
    bool once = false;
    // While an instance plays, a request restarts it instead of adding one.
    bool one = false;
    // Above 0, at most this many instances at once; further requests are dropped.
    int size = 0;
    // Pitch scale drawn from 0.7 .. 1.
    bool random_pitch = false;
    float volume_db = 0.0f;
  };

  // Loads the named sounds from `sounds_dir` (a sound that fails to load is logged and
  // its requests are skipped).
  explicit SFX(const std::filesystem::path& sounds_dir);

  void add_hit();
  void add_coin();
  void add_explosion_short();
  void add_powerup();
  void add_consumable(std::string_view consumable_id);
  void add_button_focus();
  void add_button_pressed();
  void add_ultimate_on();
  // An autocast spell (its short id) let a shot go: its own short, quiet cast sound,
  // at most two at once, so that a crowd of casts stays pleasant.
  void add_cast(std::string_view spell_id);

  void add_to_queue(Entry entry);
  // Installs a sound under its id ("hit" is held as "hit_sfx").
  void set_sound(const std::string& id, std::shared_ptr<const engine::AudioStream> stream);

  // The instances playing (for the HUD's debug view and tests).
  size_t playing_count() const { return get_child_count(); }

 protected:
  void _process(double delta) override;

 private:
  const std::shared_ptr<const engine::AudioStream>* find_sound(std::string_view id) const;
  SoundEffect* make_instance(const Entry& entry, const std::shared_ptr<const engine::AudioStream>& stream);
  void play_now(std::string_view id, bool random_pitch);
  void _on_instance_finished(const std::string& id);

  std::map<std::string, std::shared_ptr<const engine::AudioStream>, std::less<>> sounds_;
  std::vector<Entry> queue_;
  // Requests of each id and instance limit in the queue.
  struct QueuedSize {
    std::string id;
    int size;
    int count;
  };
  std::vector<QueuedSize> queued_sizes_;
  std::map<std::string, engine::Handle<SoundEffect>, std::less<>> queue_once_;
  std::map<std::string, int, std::less<>> queue_size_;
};

}  // namespace game
