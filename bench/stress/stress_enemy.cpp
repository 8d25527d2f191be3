/*
 * Chases the player each physics tick and takes the hits that projectiles hand over. The body's
 * mask holds only the world, while a child hurt box with its own radius is what projectiles
 * detect.
 */
#include "bench/stress/stress_enemy.h"

#include "bench/stress/stress_hurt_box.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/layer_names.h"

namespace stress {

using engine::CollisionShape2D;
using engine::LayerNames;

StressEnemy::StressEnemy(engine::Handle<engine::Node2D> player, StressStats& stats)
    : engine::KinematicBody2D("enemy"), player_(player), stats_(stats) {
  set_collision_layer(LayerNames::mask("enemy_body"));
  set_collision_mask(LayerNames::mask("world"));
  add_to_group("enemies");
  add_child(CollisionShape2D::circle(ENEMY_RADIUS));
  add_child(std::make_unique<StressHurtBox>(this));
}

void StressEnemy::hit(int damage) {
  // The enemy stays around until queue_free takes effect, so later hits in that time must not
  // count a second kill.
  if (!is_alive()) return;
  health -= damage;
  ++stats_.hits;
  if (is_alive()) return;
  ++stats_.kills;
  died.emit();
  queue_free();
}

void StressEnemy::_physics_process(double) {
  const engine::Node2D* player = player_.get();
  if (!player || !is_alive()) return;
  move_and_slide(position.direction_to(player->position) * ENEMY_SPEED);
}

}  // namespace stress
