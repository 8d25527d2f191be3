#pragma once
// The game's names of the 2D physics layers 1 to 32. Layer 1 (walls and the map) has
// no name and the named layers follow it without a gap: a name's index i in the table
// selects bit i, which is the layer i + 1 the name stands for.

#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 32> PHYSICS_LAYER_NAMES = {
    "",             // 1: walls and map obstacles
    "player",       // 2: the player's body
    "enemy",        // 3: enemy bodies
    "player_hurt",  // 4: the player's hurt box and the shield's
    "enemy_hurt",   // 5: enemy hurt boxes
    "enemy_hit",    // 6: enemy contact hit boxes
    "drop",         // 7: coins, chests and consumables on the floor
    "pick_area",    // 8: the player's pick-up area
    "soft_body",    // 9: the soft collision that keeps enemies apart
    "projectile",   // 10: enemy projectiles
};

// The index of a named layer among layers 1 to 31 (layer 32 is left out); 0 for an
// unknown or empty name, which selects layer 1.
constexpr int physics_layer(std::string_view name) {
  if (name.empty()) return 0;
  for (size_t i = 1; i < 31; ++i) {
    if (PHYSICS_LAYER_NAMES[i] == name) return int(i);
  }
  return 0;
}
static_assert(physics_layer("player") == 1 && physics_layer("projectile") == 9);

}  // namespace game
