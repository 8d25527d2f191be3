#pragma once
// The overlap area through which an enemy body deals its contact hit (the body's child
// "hit_box"): each hurt box that enters it takes one PHYSICAL hit of the owner's
// physical damage and knockback. The melee behaviour switches its shape off for the
// attack cooldown, which spaces the hits.

#include "engine/physics/area_2d.h"

namespace game {

class HitBox : public engine::Area2D {
 public:
  HitBox();

 private:
  void _on_area_entered(engine::Area2D* area);
};

}  // namespace game
