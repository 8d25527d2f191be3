#pragma once
// What the HUD and its spell bar need of the player beyond its save-slot counters
// (level, coins and upgrade points come through SlotPlayer; health through its child
// "stats"). The player character derives from it.

#include <string_view>

namespace game {

class HudPlayer {
 public:
  virtual ~HudPlayer() = default;

  virtual double get_experience() const = 0;
  // The experience the next level needs.
  virtual double get_next_level_exp() const = 0;
  // Whether the player's sprite is mirrored (the death effect copies it).
  virtual bool is_sprite_flip_h() const = 0;
  // Fires the learned spell with this short id ("absolute_chaos"); the caster itself
  // refuses while the spell is not ready, and an unknown id does nothing.
  virtual void cast_spell(std::string_view id) = 0;
};

}  // namespace game
