/*
 * Lays out a walled room in code and puts bodies into it. build comes first: it paints the floor
 * and walls cell by cell and returns the containers that place_targets and add_mage can then fill.
 * Each node belongs to the parent it is added to, so the pointers handed back own nothing.
 * add_mage ends in limit_camera, so a mage placed this way needs no camera setup of its own.
 */
#include "src/player/test_scene/test_arena.h"

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/tile_walls.h"
#include "engine/render/texture_store.h"
#include "engine/render/tile_map.h"
#include "src/core/services.h"
#include "src/player/player.h"
#include "src/player/test_scene/training_target.h"

namespace game::test_arena {
namespace {

// The key of the game's objects a test scene brought up itself.
const char kOwnServices = 0;

// Tiles of assets/tiles/map_1.png, counted row by row.
constexpr int FLOOR_TILES = 10;
constexpr int WALL_TOP = 11, WALL_BOTTOM = 12, WALL_LEFT = 13, WALL_RIGHT = 14;
constexpr int WALL_TOP_LEFT = 15, WALL_TOP_RIGHT = 16, WALL_BOTTOM_LEFT = 17, WALL_BOTTOM_RIGHT = 18;

}  // namespace

// The check runs when the scene is made, not when it is wrapped, as it needs the current tree. The
// services go up before make(), since node constructors such as TrainingTarget's already call
// global(). Services that are already there are kept, and without a tree none are made.
engine::SceneFactory with_game_objects(engine::SceneFactory make) {
  return [make = std::move(make)] {
    engine::SceneTree* tree = engine::SceneTree::current();
    if (!Services::current() && tree) tree->set_service(&kOwnServices, std::make_shared<Services>(*tree));
    return make();
  };
}

Containers build(engine::Node2D& scene, uint64_t seed) {
  auto tiles = engine::TileSet::from_grid(engine::TextureStore::instance().get("assets/tiles/map_1.png"),
                                          {CELL, CELL});
  auto* floor = scene.add_child(std::make_unique<engine::TileMap>("floor"));
  floor->tile_set = tiles;
  floor->z_index = -10;
  auto* walls = scene.add_child(std::make_unique<engine::TileWalls>());
  walls->set_cell_size({CELL, CELL});
  engine::Random random(seed);
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      const bool left = x == 0, right = x == WIDTH - 1, top = y == 0, bottom = y == HEIGHT - 1;
      // Plain floor uses tiles 0 to 5; about 8 cells in 100 take one of 6 to 9 instead. Wall cells
      // draw numbers too before their tile is replaced, so adding or removing a draw changes the
      // floor a seed gives.
      int tile = int(random.randi_range(0, 5));
      if (random.randf() < 0.08) tile = int(random.randi_range(6, FLOOR_TILES - 1));
      // The top and bottom rows choose their own corners, and the side test then leaves those rows
      // alone: (0, 0) gets 15, (5, 0) gets 11, (0, 5) gets 13 and (29, 16) gets 18.
      if (top) tile = left ? WALL_TOP_LEFT : right ? WALL_TOP_RIGHT : WALL_TOP;
      if (bottom) tile = left ? WALL_BOTTOM_LEFT : right ? WALL_BOTTOM_RIGHT : WALL_BOTTOM;
      if (!top && !bottom && (left || right)) tile = left ? WALL_LEFT : WALL_RIGHT;
      floor->set_cell(x, y, tile);
      if (left || right || top || bottom) walls->set_cell({x, y}, true);
    }
  }
  scene.add_child(std::make_unique<engine::Node2D>("floor_container"));
  Containers containers;
  containers.drop_container = scene.add_child(std::make_unique<engine::Node2D>("drop_container"));
  containers.entity_container = scene.add_child(std::make_unique<engine::Node2D>("entity_container"));
  return containers;
}

void limit_camera(engine::Camera2D& camera) {
  camera.limit_left = 0;
  camera.limit_top = 0;
  // 30 cells of 16 make 480 across, and 17 make 272 down.
  camera.limit_right = int(WIDTH * CELL);
  camera.limit_bottom = int(HEIGHT * CELL);
}

void place_targets(engine::Node2D& container, std::span<const Target> targets) {
  for (const Target& placed : targets) {
    container.add_child(std::make_unique<TrainingTarget>(placed.sheet))->position = placed.position;
  }
}

Player* add_mage(engine::Node2D& container, float across) {
  Player* mage = container.add_child(std::make_unique<Player>());
  // The default `across` of 0.5 gives (240, 136).
  mage->position = {WIDTH * CELL * across, HEIGHT * CELL * 0.5f};
  limit_camera(*mage->camera_2d);
  return mage;
}

}  // namespace game::test_arena
