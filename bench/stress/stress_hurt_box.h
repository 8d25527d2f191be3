#pragma once
// The hurt box of a stress-scene enemy: it knows its enemy, so that a projectile can
// hand it the hit.

#include "engine/physics/area_2d.h"

namespace stress {

class StressEnemy;

class StressHurtBox : public engine::Area2D {
 public:
  explicit StressHurtBox(StressEnemy* owner);
  StressEnemy* get_enemy() const { return owner_.get(); }

 private:
  engine::Handle<StressEnemy> owner_;
};

}  // namespace stress
