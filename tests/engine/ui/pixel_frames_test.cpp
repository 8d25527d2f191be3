/*
 * Checks that the interface frames load from the repository's pictures into a theme, and that a
 * failed load reports an error and leaves no button style behind. Both tests redirect the shared
 * texture store first, since the pictures are looked up under its root.
 */
#include "engine/ui/pixel_frames.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/texture_store.h"
#include "engine/ui/style_box_texture.h"

namespace engine::ui {
namespace {

// Points the texture store at the repository for one test.
struct StoreAtSource {
  // Members are initialised before the constructor body runs, so this holds the old root, which
  // the destructor puts back even when an ASSERT leaves the test early.
  std::filesystem::path before = TextureStore::instance().root();
  StoreAtSource() { TextureStore::instance().set_root(GAME_SOURCE_DIR); }
  ~StoreAtSource() { TextureStore::instance().set_root(before); }
};

TEST(PixelFrames, LoadTheCommittedFramesIntoATheme) {
  StoreAtSource store;
  Theme theme;
  ASSERT_TRUE(load_pixel_frames(theme));
  // The cast gives null both for a missing style and for one of another type, so the check below
  // covers both.
  const auto* normal = dynamic_cast<const StyleBoxTexture*>(theme.find_stylebox("Button", "normal"));
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->texture->get_size(), (Vec2{12, 12}));
  const StyleBox* focus = theme.find_stylebox("LineEdit", "focus");
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->expand_margin, 2);
}

TEST(PixelFrames, AMissingPictureLeavesTheThemeAsItWas) {
  StoreAtSource store;
  Theme theme;
  ErrorCapture errors;
  EXPECT_FALSE(load_pixel_frames(theme, "assets/no_such_folder"));
  EXPECT_TRUE(errors.contains("Cannot load interface frame: assets/no_such_folder/panel.png"));
  EXPECT_EQ(theme.find_stylebox("Button", "normal"), nullptr);
}

}  // namespace
}  // namespace engine::ui
