/*
 * Loads sprite sheets from JSON descriptions written into a temporary directory and checks the
 * frames, the animation settings and the offsets they give to sprites. The texture store and the
 * sheet cache outlive a single test, so the fixture points the store at its directory, empties the
 * cache, and undoes both afterwards.
 */
#include "engine/render/sprite_sheet.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/io/png.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"
#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

class SpriteSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before set_root replaces it. TearDown also runs when SetUp fails, and needs the old
    // root by then.
    saved_root_ = TextureStore::instance().root();
    TextureStore::instance().set_root(dir.path());
    SpriteSheet::clear_cache();
    // A 3 x 2 sheet of 4 x 2 frames.
    ASSERT_TRUE(write_png(dir / "walker.png", Image{12, 4, std::vector<uint8_t>(12 * 4 * 4, 255)}));
  }
  void TearDown() override {
    SpriteSheet::clear_cache();
    TextureStore::instance().set_root(saved_root_);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before a load
  // reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  test::TempDir dir;
  std::filesystem::path saved_root_;
};

TEST_F(SpriteSheetTest, AnimationsTakeTheirCellsSpeedAndLoopingAndTheOriginSitsOnTheNode) {
  write("walker.json", R"({"image": "walker.png", "frame_width": 4, "frame_height": 2, "columns": 3,
      "origin": [2, 1], "animations": {"walk": {"frames": [4, 1], "fps": 7.5, "loop": true},
      "die": {"frames": [5], "fps": 2, "loop": false}}})");
  const auto sheet = SpriteSheet::load("walker.json");
  ASSERT_FALSE(sheet->empty());
  const SpriteFrames::Animation* walk = sheet->frames()->find("walk");
  ASSERT_NE(walk, nullptr);
  ASSERT_EQ(walk->frames.size(), 2u);
  EXPECT_EQ(walk->frames[0].region, (Rect2{4, 2, 4, 2}));  // cell 4: column 1 of row 1
  // Cell 1 is column 1 of row 0. Frames keep the order of the description, 4 before 1.
  EXPECT_EQ(walk->frames[1].region, (Rect2{4, 0, 4, 2}));
  EXPECT_DOUBLE_EQ(walk->speed, 7.5);
  EXPECT_TRUE(walk->loop);
  EXPECT_FALSE(sheet->frames()->find("die")->loop);
  // A second load hands out the same sheet instead of reading the file again.
  EXPECT_EQ(SpriteSheet::load("walker.json"), sheet);

  AnimatedSprite sprite;
  sheet->apply(sprite);
  EXPECT_EQ(sprite.frames, sheet->frames());
  // Origin (2, 1) of a 4 x 2 frame is its centre; a feet origin at the bottom row lifts it.
  EXPECT_EQ(sprite.offset, (Vec2{0, 0}));
  write("feet.json", R"({"image": "walker.png", "frame_width": 4, "frame_height": 2, "columns": 3,
      "origin": [2, 2], "animations": {"default": {"frames": [0]}}})");
  Sprite still;
  SpriteSheet::load("feet.json")->apply(still);
  // The offset is the frame's centre less the origin: (2, 1) - (2, 2) = (0, -1).
  EXPECT_EQ(still.offset, (Vec2{0, -1}));
  EXPECT_EQ(still.get_source_rect(), (Rect2{0, 0, 4, 2}));
}

TEST_F(SpriteSheetTest, AMissingOrFaultyDescriptionIsLoggedOnceAndGivesAnEmptySheet) {
  write("broken.json", "{not json");
  write("no_size.json", R"({"image": "walker.png", "columns": 3, "animations": {}})");
  // In turn no file, text that is not JSON, and a description without a frame size.
  for (const char* path : {"missing.json", "broken.json", "no_size.json"}) {
    SCOPED_TRACE(path);
    ErrorCapture errors;
    EXPECT_TRUE(SpriteSheet::load(path)->empty());
    EXPECT_TRUE(errors.contains(std::string("Cannot load sprite sheet: ") + path));
    // The failure is remembered too: the load below must not log again.
    const size_t logged = errors.errors().size();
    SpriteSheet::load(path);
    EXPECT_EQ(errors.errors().size(), logged);
  }
}

}  // namespace
}  // namespace engine
