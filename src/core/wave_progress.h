#pragma once
// What the rest of the game reads of the wave spawner: how many waves are done, which a
// continued run sets back. The spawner derives from it.

namespace game {

class WaveProgress {
 public:
  virtual ~WaveProgress() = default;

  // The number of waves completed so far; the current wave's index.
  virtual int get_wave_index() const = 0;
  virtual void set_wave_index(int index) = 0;
};

}  // namespace game
