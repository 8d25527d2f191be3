#pragma once
// What a stress run counts, shared by the engine scene and the flat loop.

#include <cstdint>

namespace stress {

// The world of the scenario: a square with walls around it, the player circling its centre.
inline constexpr float WORLD_SIZE = 2000.0f;
inline constexpr float WALL_THICKNESS = 50.0f;
inline constexpr float PLAYER_ORBIT = 200.0f;
inline constexpr float PLAYER_SPEED = 60.0f;
inline constexpr float ENEMY_RADIUS = 6.0f;
inline constexpr float HURT_RADIUS = 8.0f;
inline constexpr float ENEMY_SPEED = 40.0f;
inline constexpr int ENEMY_HEALTH = 30;
inline constexpr float PROJECTILE_RADIUS = 5.0f;
inline constexpr float PROJECTILE_SPEED = 350.0f;
inline constexpr int PROJECTILE_DAMAGE = 10;
inline constexpr int PROJECTILE_LIFE_TICKS = 120;
inline constexpr float SPAWN_MIN = 10.0f;
inline constexpr float SPAWN_MAX = 1990.0f;

inline int projectiles_for(int enemies) {
  return enemies / 4 > 50 ? enemies / 4 : 50;
}

struct StressStats {
  int64_t hits = 0;
  int64_t kills = 0;
};

}  // namespace stress
