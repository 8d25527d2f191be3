/*
 * Flies straight and frees itself on a hit or when its ticks run out. It sits on no layer and
 * looks only for enemy_hurt; area_entered then leads through the hurt box to the enemy.
 */
#include "bench/stress/stress_projectile.h"

#include "bench/stress/stress_enemy.h"
#include "bench/stress/stress_hurt_box.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/layer_names.h"

namespace stress {

StressProjectile::StressProjectile(engine::Vec2 velocity)
    : engine::Area2D("projectile"), velocity_(velocity) {
  set_collision_layer(0);
  set_collision_mask(engine::LayerNames::mask("enemy_hurt"));
  add_child(engine::CollisionShape2D::circle(PROJECTILE_RADIUS));
  area_entered.connect(this, &StressProjectile::_on_area_entered);
}

void StressProjectile::_physics_process(double delta) {
  position += velocity_ * float(delta);
  if (--ticks_left_ <= 0) queue_free();
}

void StressProjectile::_on_area_entered(engine::Area2D* area) {
  // Another kind of area, or a box whose enemy is gone, yields a null enemy and is ignored.
  auto* hurt_box = dynamic_cast<StressHurtBox*>(area);
  StressEnemy* enemy = hurt_box ? hurt_box->get_enemy() : nullptr;
  if (!enemy || !enemy->is_alive()) return;  // a dying enemy's box: fly on
  enemy->hit(PROJECTILE_DAMAGE);
  queue_free();
}

}  // namespace stress
