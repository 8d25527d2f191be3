/*
 * Sends pixel data through write_png and load_png in a temporary folder and expects the same size
 * and bytes back. Rows with padding get their own check, since the padding must not reach the
 * file. Failure is expected as an empty optional when reading and as false when writing, with
 * nothing left on disk.
 */
#include "engine/io/png.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

// For the 5x3 image used below, red reaches 160, green 120 and blue 8, while alpha falls from 255
// to 175. None of these wraps in a byte.
Image gradient(int w, int h) {
  Image img;
  img.width = w;
  img.height = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      img.rgba.push_back(uint8_t(x * 40));
      img.rgba.push_back(uint8_t(y * 60));
      img.rgba.push_back(uint8_t(x * y));
      img.rgba.push_back(uint8_t(255 - x * 20));  // alpha varies too
    }
  }
  return img;
}

TEST(Png, WriteAndLoadRoundTrip) {
  test::TempDir dir;
  Image img = gradient(5, 3);
  ASSERT_TRUE(write_png(dir / "g.png", img));
  // The PNG signature starts with one byte that is not a letter, so the name is at offsets 1 to 3.
  EXPECT_EQ(read_file(dir / "g.png")->substr(1, 3), "PNG");
  std::optional<Image> back = load_png(dir / "g.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 5);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->rgba, img.rgba);
}

TEST(Png, Stride) {
  test::TempDir dir;
  // 2x2 pixels in rows of 3 pixels (the third is padding).
  std::vector<uint8_t> rows = {1, 2,  3,  4,  5,  6,  7,  8,  99, 99, 99, 99,
                               9, 10, 11, 12, 13, 14, 15, 16, 99, 99, 99, 99};
  // A stride of 12 bytes is 3 pixels of 4 bytes, of which 8 bytes are image. Any 99 in the result
  // would be padding.
  ASSERT_TRUE(write_png(dir / "s.png", 2, 2, rows.data(), 12));
  std::optional<Image> back = load_png(dir / "s.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->rgba, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST(Png, BadInputIsLogged) {
  test::TempDir dir;
  ErrorCapture errors;
  EXPECT_EQ(load_png(dir / "none.png"), std::nullopt);
  ASSERT_TRUE(write_text(dir / "fake.png", "not a png at all"));
  EXPECT_EQ(load_png(dir / "fake.png"), std::nullopt);
  EXPECT_TRUE(errors.contains("Cannot load image: "));
  Image img = gradient(2, 2);
  std::string bytes = encode_png(2, 2, img.rgba.data());
  EXPECT_EQ(decode_png(bytes.substr(0, bytes.size() / 2)), std::nullopt);  // truncated
  EXPECT_FALSE(write_png(dir / "z.png", 0, 0, img.rgba.data()));
  EXPECT_FALSE(write_png(dir / "z.png", 2, 2, img.rgba.data(), 4));  // stride < row
  Image wrong = img;
  wrong.rgba.pop_back();
  EXPECT_FALSE(write_png(dir / "z.png", wrong));
  // The refused writes share one file name, so this single check covers them all.
  EXPECT_FALSE(std::filesystem::exists(dir / "z.png"));
}

}  // namespace
}  // namespace engine
