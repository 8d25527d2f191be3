#pragma once
// What the wave spawner makes, an enemy body or an enemy group: it takes its content
// record (the kind's record merged with the wave entry) before it enters the scene.

#include "engine/core/value.h"

namespace game {

class Spawnable {
 public:
  virtual ~Spawnable() = default;

  virtual void set_spawn_data(const engine::Value& data) = 0;
};

}  // namespace game
