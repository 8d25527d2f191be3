#pragma once
// Shoots one ball per shot at the nearest enemy in range, keeping that enemy for the
// whole volley. The ice ball uses the same caster with its own record: its balls are
// launched the same way and differ only in what they do on contact.

#include <string>

#include "src/player/base_caster.h"

namespace game {

class LightBallCaster : public BaseCaster {
 public:
  explicit LightBallCaster(std::string spell_id = "light_ball");

 protected:
  void _process(double delta) override;
  void _find_target() override;
  bool _shoot() override;
};

}  // namespace game
