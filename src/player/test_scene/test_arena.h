#pragma once
// The walled arena the test scenes stand in: one logical screen of 16-pixel cells, a
// floor of the first map's tiles (the same on every run for one seed) inside a ring of
// walls, and the containers the game's objects put their nodes in.

#include <cstdint>
#include <span>

#include "engine/core/node2d.h"
#include "engine/core/scene_registry.h"
#include "engine/render/camera_2d.h"

namespace game {
class Player;
}

namespace game::test_arena {

// In cells, wall ring included.
constexpr int WIDTH = 30;
constexpr int HEIGHT = 17;
constexpr float CELL = 16.0f;

// The containers the test scenes hold on to (the floor container is left to the game).
struct Containers {
  engine::Node2D* drop_container;
  engine::Node2D* entity_container;
};

// A test scene's factory: run on its own (the program's --scene), the scene first
// brings up the game's objects, which the tree keeps until every node has gone.
engine::SceneFactory with_game_objects(engine::SceneFactory make);

// Adds the floor, the walls and the three containers to `scene`, in that order.
Containers build(engine::Node2D& scene, uint64_t seed);

// Keeps the camera's view inside the arena.
void limit_camera(engine::Camera2D& camera);

// A training target: an enemy's picture (its sheet) that takes hits, at a place.
struct Target {
  const char* sheet;
  engine::Vec2 position;
};
void place_targets(engine::Node2D& container, std::span<const Target> targets);

// The mage at `across` of the arena's width, halfway down, its camera kept inside.
Player* add_mage(engine::Node2D& container, float across = 0.5f);

}  // namespace game::test_arena
