/*
 * Builds maps through the scene registry or straight from a layout, then asks them about walls,
 * floor and centre, and finally draws them without a window. Positions are in pixels and cells are
 * 16 pixels wide, so the tests convert between the two. The texture root has to be set before a
 * map is built, because tilesets and textures are found relative to it.
 */
#include "src/maps/game_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/render/camera_2d.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/texture_store.h"
#include "engine/render/tile_map.h"
#include "tests/game/core/draw_scene.h"

namespace game {
namespace {

class GameMapTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::TextureStore::instance().set_root(GAME_SOURCE_DIR); }
};

TEST_F(GameMapTest, BothMapsAreWalledWithVariedFloorsAndObstaclesInside) {
  struct Case {
    const char* scene;
    int width, height;
  };
  for (const Case c : {Case{"src/maps/map_1", 64, 40}, Case{"src/maps/map_3", 40, 28}}) {
    SCOPED_TRACE(c.scene);
    engine::ErrorCapture errors;
    std::unique_ptr<engine::Node> node = engine::instantiate_scene(c.scene);
    auto* map = dynamic_cast<GameMap*>(node.get());
    ASSERT_TRUE(map);
    EXPECT_TRUE(errors.errors().empty());
    ASSERT_TRUE(map->tile_bounds());
    EXPECT_EQ(map->tile_bounds(), map->get_node("tile_bounds"));
    EXPECT_EQ(map->tile_bounds()->get_used_rect(), engine::Rect2(0, 0, float(c.width), float(c.height)));

    // Asks at the middle of a cell, so rounding at a cell's border cannot pick the neighbour: cell
    // 2 is asked at 2 * 16 + 8 = 40.
    const auto solid = [&](int x, int y) { return map->is_solid_at({x * 16.0f + 8.0f, y * 16.0f + 8.0f}); };
    int edge_cells = 0, solid_edges = 0, inner_solid = 0;
    for (int y = -2; y < c.height + 2; ++y) {
      for (int x = -2; x < c.width + 2; ++x) {
        // The scan starts two cells outside the map, and those count as edge too: beyond the outer
        // wall must be solid as well. For the 64 x 40 map that makes 68 * 44 - 62 * 38 = 636 edge
        // cells.
        const bool edge = x <= 0 || y <= 0 || x >= c.width - 1 || y >= c.height - 1;
        edge_cells += edge;
        solid_edges += edge && solid(x, y);
        inner_solid += !edge && solid(x, y);
      }
    }
    EXPECT_EQ(solid_edges, edge_cells);
    EXPECT_GT(inner_solid, 10);
    // The start, in the middle, is clear.
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -3; dx <= 3; ++dx) EXPECT_FALSE(solid(c.width / 2 + dx, c.height / 2 + dy));
    }
    // Half of a 16-pixel cell per cell: 64 x 40 cells have their centre at (512, 320).
    EXPECT_EQ(map->get_center(), engine::Vec2(c.width * 8.0f, c.height * 8.0f));

    std::set<int> floors;
    for (const engine::Cell& cell : map->floor()->get_used_cells())
      floors.insert(map->floor()->get_cell(cell.x, cell.y));
    EXPECT_GE(floors.size(), 5u);
  }
}

TEST_F(GameMapTest, AMissingTilesetIsLoggedAndTheMapStillStands) {
  engine::ErrorCapture errors;
  // Without a tileset the bounds still come from the layout, but no cell is solid.
  GameMap map("broken", MapLayout{.tileset = "assets/tiles/nothing.json", .width = 10, .height = 8});
  EXPECT_TRUE(errors.contains("Cannot load tileset: assets/tiles/nothing.json"));
  EXPECT_EQ(map.tile_bounds()->get_used_rect(), engine::Rect2(0, 0, 10, 8));
  EXPECT_FALSE(map.is_solid_at({0, 0}));
}

// Draws a corner of each map.
TEST_F(GameMapTest, MapsDrawTheirTiles) {
  for (const char* scene : {"src/maps/map_1", "src/maps/map_3"}) {
    engine::SceneTree tree;
    engine::Node* map = tree.get_root()->add_child(engine::instantiate_scene(scene));
    auto* camera = map->add_child(std::make_unique<engine::Camera2D>("camera"));
    camera->position = {200, 120};
    camera->make_current();
    tree.step(engine::SceneTree::PHYSICS_DELTA);
    auto renderer = test::draw_scene(tree);
    ASSERT_TRUE(renderer);
    const std::optional<engine::Image> image = renderer->read_pixels();
    ASSERT_TRUE(image);
    std::set<uint32_t> colours;
    // Samples every seventh pixel, four bytes each; the i + 3 bound keeps the last sample inside
    // the buffer.
    for (size_t i = 0; i + 3 < image->rgba.size(); i += 4 * 7) {
      colours.insert(uint32_t(image->rgba[i]) << 16 | uint32_t(image->rgba[i + 1]) << 8 | image->rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 8u) << scene;
    if (const char* dir = std::getenv("MAP_SHOT_DIR"))
      renderer->save_screenshot(std::string(dir) + "/" + std::string(scene).substr(9) + ".png");
  }
}

}  // namespace
}  // namespace game
