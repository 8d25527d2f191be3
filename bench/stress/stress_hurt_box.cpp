/*
 * Sets up a passive target: it sits on the enemy_hurt layer with an empty mask, and leaves the
 * detecting to projectiles.
 */
#include "bench/stress/stress_hurt_box.h"

#include "bench/stress/stress_enemy.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/layer_names.h"

namespace stress {

StressHurtBox::StressHurtBox(StressEnemy* owner) : engine::Area2D("hurt_box"), owner_(owner) {
  set_collision_layer(engine::LayerNames::mask("enemy_hurt"));
  set_collision_mask(0);
  add_child(engine::CollisionShape2D::circle(HURT_RADIUS));
}

}  // namespace stress
