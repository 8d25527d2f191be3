#pragma once
// What the HUD asks of the screens it opens. Each screen registers its scene under
// the path the HUD instantiates (Hud::*_SCENE) and derives from one of these, so a
// new screen plugs in without a change to the HUD.

namespace game {

// The upgrade screen, the pause screen, the quit popup and the death summary.
class HudScreen {
 public:
  virtual ~HudScreen() = default;
  virtual void open() = 0;
};

// The banner shown when a wave is cleared.
class WaveCompletedScreen {
 public:
  virtual ~WaveCompletedScreen() = default;
  // `wave_index`: the index of the wave that now begins, the number of waves cleared.
  virtual void open(int wave_index) = 0;
};

}  // namespace game
