/*
 * Combines a clock and a range check on each frame and, when both allow it, builds a ball aimed at
 * the player. The offset to the player serves twice: its length decides whether to shoot, its
 * direction aims the shot. Range and damage are read from the host's stats at the time of use, so
 * changes to them count at once.
 */
#include "src/enemies/behaviours/handlers/range_attack.h"

#include "engine/core/property_field.h"
#include "engine/core/random.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/enemies/behaviours/constants.h"
#include "src/enemies/projectiles/ball/ball_projectile.h"

namespace game {

const engine::PropertyTable& RangeAttackBehaviour::class_properties() {
  static const engine::PropertyTable table{
      &Behaviour::class_properties(),
      {engine::field("range_attack_cooldown", &RangeAttackBehaviour::range_attack_cooldown),
       engine::field("range_attack_timer", &RangeAttackBehaviour::range_attack_timer)}};
  return table;
}

void RangeAttackBehaviour::on_start() {
  group = BehaviourConstants::GROUP_ATTACK;
}

void RangeAttackBehaviour::on_frame(double delta) {
  BehaviourHost* host_body = body();
  engine::Node2D* player = live_player();
  // Without a player, or while disabled, the clock stops as well.
  if (is_disabled() || !player) return;
  const engine::Vec2 offset = player->get_global_position() - host_body->host_node().get_global_position();
  range_attack_timer += delta;
  const Stats* stats = host_body->get_stats();
  // A host without stats gets range 0, and no length is below 0, so it does not fire.
  const double range = stats ? stats->value(StatKey::attack_range) : 0.0;
  if (offset.length() < range && range_attack_timer > range_attack_cooldown) {
    range_attack_timer = 0.0;
    range_attack_cooldown = engine::rng().randf_range(1.6, 2.4);
    fire(offset);
  }
}

void RangeAttackBehaviour::fire(engine::Vec2 offset) {
  BehaviourHost* host_body = body();
  if (host_body->state == STATES::HITTED || !host_body->_can_move()) return;
  std::unique_ptr<BallProjectile> ball = BallProjectile::make();
  const engine::Vec2 direction = offset.normalized();
  ball->caster = this;
  ball->speed = BALL_SPEED;
  ball->damage = host_body->get_stats() ? host_body->get_stats()->value(StatKey::magic_damage) : 0.0;
  ball->damage_knockback = host_body->get_damage_knockback();
  ball->rotation = offset.angle();
  // Aimed at where the player stands now, with no lead for its movement.
  ball->velocity = direction * float(BALL_SPEED);
  // One pixel ahead of the host.
  ball->position = host_body->host_node().get_global_position() + direction;
  // Ownership passes on here, so the ball must be fully set up before this call.
  global().add_entity(std::move(ball));
}

}  // namespace game
