#include "src/components/stats/hit_record.h"

namespace game {

HitRecord magic_hit(double damage, double damage_knockback, engine::Vec2 position,
                    engine::Handle<engine::Object> owner, const engine::Value& modifiers) {
  HitRecord hit{.type = DAMAGE_TYPE::MAGIC,
                .damage = damage,
                .damage_knockback = damage_knockback,
                .position = position,
                .owner = owner};
  if (modifiers.is_array()) hit.modifiers.assign(modifiers.begin(), modifiers.end());
  return hit;
}

}  // namespace game
