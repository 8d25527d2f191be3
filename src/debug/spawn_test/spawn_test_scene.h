#pragma once
// A developer scene for watching enemies, spells and speed without playing waves: a
// ring of enemies of the basic kinds around a centre point on the first map. It stands
// in for the game scene (a root "main" with the same containers, the mage, the HUD and
// an idle wave spawner) so that the hub finds its nodes. Registered as
// "spawn_test_scene"; run on its own it brings up the game's objects.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/node2d.h"

namespace game {

class GameMap;
class Player;

class SpawnTestScene : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "spawn_test_scene";
  static constexpr const char* MAP = "src/maps/map_1";
  static constexpr std::array<const char*, 5> ENEMIES = {"bat", "skeleton", "jelly", "eye", "ghost"};
  static const std::map<std::string, std::string, std::less<>>& enemy_scene();
  static constexpr int START_COUNT = 40;
  static constexpr float START_RADIUS = 280.0f;
  static constexpr int ATTEMPTS = 20;

  SpawnTestScene();

  engine::Node2D* center;
  engine::Node2D* entity_container;
  Player* player = nullptr;
  GameMap* map = nullptr;

  // Places up to `lenght` enemies of random kinds from `enemies` on a ring of `radius`
  // around the centre; a place outside the map is tried again at growing distances
  // around places already taken. Gives the positions taken.
  std::vector<engine::Vec2> _spawn_circle(int lenght = 5,
                                          const std::vector<std::string>& enemies = {ENEMIES.begin(),
                                                                                     ENEMIES.end()},
                                          float radius = 100.0f);

 protected:
  void _ready() override;
};

}  // namespace game
