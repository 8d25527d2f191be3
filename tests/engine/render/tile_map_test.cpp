/*
 * Checks a tile map both as data and as drawn pixels. The first test fills cells and reads back
 * the used cells, their bounds, the conversion from position to cell and the merged rectangles of
 * solid tiles. The second draws a scaled map through the render fixture and samples the frame.
 * Both share one small generated tile set.
 */
#include "engine/render/tile_map.h"

#include "tests/engine/render/render_test_util.h"

namespace engine::test {
namespace {

// Two 2x2 tiles side by side: 0 green floor, 1 red wall.
std::shared_ptr<TileSet> tiles() {
  Image image{4, 2, std::vector<uint8_t>(32, 255)};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Rows of four RGBA pixels: (2, 1) starts at byte (1 * 4 + 2) * 4 = 24. Alpha keeps the 255
      // of the fill.
      uint8_t* p = &image.rgba[size_t(y * 4 + x) * 4];
      p[0] = x >= 2 ? 255 : 0;
      p[1] = x >= 2 ? 0 : 255;
      p[2] = 0;
    }
  }
  auto set = TileSet::from_grid(std::make_shared<Texture>(std::move(image)), {2, 2});
  set->set_solid(1, true);
  return set;
}

TEST(TileMap, CellsUsedRectAndSolidRuns) {
  TileMap map;
  map.tile_set = tiles();
  map.cell_size = {16, 16};
  map.position = {100, 0};
  // Walls at x -1..1 on row 0 and at x 3 on row 0, floor between, a wall on row -2.
  for (int x = -1; x <= 1; ++x) map.set_cell(x, 0, 1);
  map.set_cell(2, 0, 0);
  map.set_cell(3, 0, 1);
  map.set_cell(0, -2, 1);
  map.set_cell(5, 5, 0);
  map.set_cell(5, 5, -1);  // emptied again

  EXPECT_EQ(map.get_cell(2, 0), 0);
  EXPECT_EQ(map.get_cell(5, 5), TileMap::INVALID_CELL);
  const std::vector<Cell> used = map.get_used_cells();
  // Ordered by row and then by column, not by the order of the calls above.
  const std::vector<Cell> expected_used{{0, -2}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}};
  EXPECT_EQ(used, expected_used);
  EXPECT_EQ(map.get_used_rect(), Rect2(-1, -2, 5, 3));
  // -1 / 16 has to round down to -1, not towards 0. The map's position of 100 plays no part here.
  EXPECT_EQ(map.world_to_map({-1, 17}), (Cell{-1, 1}));

  const std::vector<Rect2> solid = map.solid_cell_rects();
  // Neighbouring walls in a row merge: cells -1 to 1 start at 100 - 16 = 84 and are 3 * 16 = 48
  // wide. The floor in cell 2 splits off the wall at 100 + 3 * 16 = 148.
  const std::vector<Rect2> expected_solid{{100, -32, 16, 16}, {84, 0, 48, 16}, {148, 0, 16, 16}};
  EXPECT_EQ(solid, expected_solid);
}

using TileMapDrawTest = RenderFixture;

TEST_F(TileMapDrawTest, DrawsItsCellsThroughItsTransform) {
  auto* map = root()->add_child(std::make_unique<TileMap>("map"));
  map->tile_set = tiles();
  map->cell_size = {2, 2};
  map->scale = {4, 4};
  map->set_cell(0, 0, 0);
  map->set_cell(1, 0, 1);
  map->set_cell(-100, 0, 1);  // far off screen
  map->set_cell(3, 1, 7);     // no such tile: skipped
  const Image image = frame();
  // A cell is 2 * 4 = 8 pixels on screen, so x 9 falls in cell 1, x 17 in the empty cell 2, and
  // (25, 9) in cell (3, 1) with the unknown tile.
  EXPECT_EQ(pixel(image, 1, 1), GREEN);
  EXPECT_EQ(pixel(image, 9, 7), RED);
  EXPECT_EQ(pixel(image, 17, 1), BLACK);
  EXPECT_EQ(pixel(image, 25, 9), BLACK);
}

}  // namespace
}  // namespace engine::test
