/*
 * Checks that a texture store gives back the same texture for a repeated path, and a shared
 * placeholder for a file that is missing or does not decode. The pictures are written into a
 * temporary directory that becomes the store's root, so lookups use paths relative to it. Error
 * captures around the lookups show which of them log.
 */
#include "engine/render/texture_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

TEST(TextureStore, LoadsEachPictureOnceAndStandsInForMissingOnes) {
  test::TempDir dir;
  const Image red{2, 1, {255, 0, 0, 255, 255, 0, 0, 128}};
  ASSERT_TRUE(write_png(dir / "red.png", red));
  {
    std::ofstream bad(dir / "bad.png");
    bad << "not a picture";
  }
  TextureStore store;
  store.set_root(dir.path());

  ErrorCapture errors;
  const auto a = store.get("red.png");
  EXPECT_EQ(a, store.get("red.png"));
  EXPECT_EQ(a->get_size(), Vec2(2, 1));
  EXPECT_EQ(a->image().rgba, red.rgba);
  EXPECT_EQ(a->path(), "red.png");
  EXPECT_TRUE(errors.errors().empty());

  struct Case {
    const char* path;
  };
  for (const Case& c : {Case{"missing.png"}, Case{"bad.png"}}) {
    SCOPED_TRACE(c.path);
    // A fresh capture for each case limits the count below to the two lookups of this path.
    ErrorCapture failures;
    const auto first = store.get(c.path);
    const auto again = store.get(c.path);
    EXPECT_EQ(first, TextureStore::placeholder());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(failures.contains(std::string("Cannot load texture: ") + c.path));
    // Logged once, not on every lookup.
    EXPECT_EQ(std::count_if(failures.errors().begin(), failures.errors().end(),
                            [](const std::string& e) { return e.starts_with("Cannot load texture"); }),
              1);
  }

  // No file of this name exists under the root, so the lookup can succeed only through the entry
  // added here.
  const auto made = store.add("generated/dot", Image{1, 1, {1, 2, 3, 4}});
  EXPECT_EQ(store.get("generated/dot"), made);
}

}  // namespace
}  // namespace engine
