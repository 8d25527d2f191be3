#pragma once
// Crystal rain: each shot drops a crystal 150 pixels above a random point in range.
// A point outside the map costs no shot; the next frame draws another.

#include "src/player/base_caster.h"

namespace game {

class CrystalRainCaster : public BaseCaster {
 public:
  // How far above its point a crystal starts.
  static constexpr float DROP_HEIGHT = 150.0f;

  CrystalRainCaster();

 protected:
  void _process(double delta) override;
  bool _shoot() override;
};

}  // namespace game
