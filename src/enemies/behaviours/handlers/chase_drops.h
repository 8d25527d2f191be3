#pragma once
// The thief's hunt: at each decision (every `find_diretion_cooldown` seconds) a
// standing host picks the closest drop on the map, or a random direction when there
// is none, and a walking one stops when its drop is gone; a chosen drop is pursued
// every frame and taken (the host's `pick`) within 10 pixels. With no drops the host
// therefore walks one period and stands the next, in turn.

#include "src/enemies/behaviours/behaviour.h"

namespace game {

class ChaseDropsBehaviour : public Behaviour {
 public:
  ChaseDropsBehaviour() : Behaviour(true) {}

  double find_diretion_cooldown = 1.2;
  double find_diretion_timer = 0.0;
  engine::Handle<engine::Node> drop_target;

  void on_start() override;
  void on_frame(double delta) override;

  // The nearest drop in the drop container that is not going away; ties keep the earlier.
  static engine::Node* closest_drop(engine::Vec2 from);

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 private:
  // A drop taken this frame (queued for freeing) counts as gone.
  engine::Node* live_target() const;
};

}  // namespace game
