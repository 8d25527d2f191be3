#pragma once
// Casts a ring of fire balls around the mage once charged, after the shot spacing and
// the spell's cast time; no target is needed. The balls leave 45 degrees apart from a
// random direction, or share the whole circle when there are 8 or more.

#include "src/player/base_caster.h"

namespace game {

class FireBallCaster : public BaseCaster {
 public:
  FireBallCaster();

  // The directions of a ring of `count` balls starting at `start_degrees`.
  static std::vector<engine::Vec2> ring_directions(int count, int start_degrees);

 protected:
  void _process(double delta) override;
  double shot_delay() const override;
  // One ring per volley.
  int volley_size() const override { return 1; }
  bool _shoot() override;
};

}  // namespace game
