/*
 * Packs a projectile's own damage and push into a newly made magic hit record on each call and
 * passes it to the hurt box, leaving the projectile unchanged.
 */
#include "src/components/projectile/projectile.h"

#include "src/components/hurt_box/hurt_box.h"

namespace game {

Projectile::Projectile(double speed_, double damage_, double damage_knockback_)
    : speed(speed_), damage(damage_), damage_knockback(damage_knockback_) {}

void Projectile::hit(HurtBox& hurt_box, engine::Vec2 position, engine::Handle<engine::Object> owner,
                     const engine::Value& modifiers) const {
  HitRecord record = magic_hit(damage, damage_knockback, position, owner, modifiers);
  hurt_box.hitted(record);
}

}  // namespace game
