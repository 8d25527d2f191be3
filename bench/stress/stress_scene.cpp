/*
 * Builds the stress scene in _ready and replaces each enemy that dies. Layer names are set first,
 * because the nodes made afterwards look up their masks by name, and the player comes before the
 * enemies, which take a handle to it. All enemies write their hits and kills to the one stats_.
 */
#include "bench/stress/stress_scene.h"

#include "bench/stress/stress_enemy.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/layer_names.h"
#include "engine/physics/static_body_2d.h"

namespace stress {

using engine::Vec2;

StressScene::StressScene(int enemies, uint64_t seed)
    : engine::Node2D("main"), enemy_count_(enemies), seed_(seed), random_(seed) {}

void StressScene::_ready() {
  engine::LayerNames::set({"world", "enemy_body", "enemy_hurt"});
  add_walls();
  entities_ = add_child(std::make_unique<engine::Node2D>("entity_container"));
  auto* projectiles = add_child(std::make_unique<engine::Node2D>("projectile_container"));
  // The offset seed gives the player's launches a different sequence from the enemies' places.
  player_ = add_child(std::make_unique<StressPlayer>(projectiles, projectiles_for(enemy_count_), seed_ + 1));
  for (int i = 0; i < enemy_count_; ++i) spawn_enemy(false);
}

void StressScene::add_walls() {
  auto* walls = add_child(std::make_unique<engine::Node2D>("walls"));
  const float s = WORLD_SIZE, t = WALL_THICKNESS;
  // The walls lie outside the square with their inner faces on its edge: the first has its centre
  // at y = -25 and spans -50 to 0. The first two are longer by a thickness at both ends, which
  // closes the corners.
  const Vec2 centres[] = {{s / 2, -t / 2}, {s / 2, s + t / 2}, {-t / 2, s / 2}, {s + t / 2, s / 2}};
  const Vec2 halves[] = {{s / 2 + t, t / 2}, {s / 2 + t, t / 2}, {t / 2, s / 2}, {t / 2, s / 2}};
  for (int i = 0; i < 4; ++i) {
    auto* wall = walls->add_child(std::make_unique<engine::StaticBody2D>("wall"));
    wall->set_collision_layer(engine::LayerNames::mask("world"));
    wall->set_collision_mask(0);
    wall->position = centres[i];
    wall->add_child(engine::CollisionShape2D::rectangle(halves[i]));
  }
}

Vec2 StressScene::random_place() {
  const float x = float(random_.randf_range(SPAWN_MIN, SPAWN_MAX));
  const float y = float(random_.randf_range(SPAWN_MIN, SPAWN_MAX));
  return {x, y};
}

void StressScene::spawn_enemy(bool deferred) {
  auto enemy = std::make_unique<StressEnemy>(engine::Handle<engine::Node2D>{player_}, stats_);
  enemy->position = random_place();
  // A death is reported from inside a collision signal, so the replacement is added deferred;
  // _ready adds its enemies directly.
  enemy->died.connect(this, [this] { spawn_enemy(true); });
  if (deferred) {
    entities_->add_child_deferred(std::move(enemy));
  } else {
    entities_->add_child(std::move(enemy));
  }
}

int StressScene::live_enemies() const {
  // The group lookup needs a tree, so a scene outside one reports 0.
  return is_inside_tree() ? int(get_tree()->get_nodes_in_group("enemies").size()) : 0;
}

int StressScene::live_projectiles() const {
  return player_ ? player_->live_projectiles() : 0;
}

}  // namespace stress
