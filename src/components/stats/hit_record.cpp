#include "src/components/stats/hit_record.h"

namespace game {

const std::string* HitRecord::credited_spell() const {
  const engine::Object* dealer = owner.get();
  if (!dealer) return nullptr;
  // A blast hits hundreds of bodies for one dealer, and the cross-cast walks its classes:
  // the last dealer's answer is kept under its id, which no other object ever gets.
  static uint64_t last_id = 0;
  static const SpellSource* last_source = nullptr;
  if (dealer->get_instance_id() != last_id) {
    last_id = dealer->get_instance_id();
    last_source = dynamic_cast<const SpellSource*>(dealer);
  }
  return last_source ? &last_source->credited_spell() : nullptr;
}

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
