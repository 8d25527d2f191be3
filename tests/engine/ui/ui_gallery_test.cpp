/*
 * Runs the gallery scene for a simulated second and checks that it has brought itself to the
 * states it shows: a focused control, a hovered one, a tooltip and an open popup.
 */
#include "engine/ui/ui_gallery.h"

#include <gtest/gtest.h>

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/render/texture_store.h"
#include "engine/ui/gui.h"
#include "engine/ui/popup.h"

namespace engine::ui {
namespace {

TEST(UiGallery, ShowsItsStatesAfterASecond) {
  const std::filesystem::path root = TextureStore::instance().root();
  // Set before the scene is made, as the store is shared by the whole process; the former root
  // goes back at the end.
  TextureStore::instance().set_root(GAME_SOURCE_DIR);
  register_ui_gallery_scene();
  SceneTree tree;
  tree.set_current_scene(instantiate_scene("ui_gallery"));
  // Sixty steps of a sixtieth make the second without waiting for real time.
  for (int i = 0; i < 60; ++i) tree.step(1.0 / 60.0);
  Gui* gui = Gui::find(&tree);
  ASSERT_NE(gui, nullptr);
  ASSERT_NE(gui->get_focus_owner(), nullptr);
  EXPECT_EQ(gui->get_focus_owner()->get_name(), "focused");
  ASSERT_NE(gui->get_hovered(), nullptr);
  EXPECT_EQ(gui->get_hovered()->get_name(), "hover");
  EXPECT_NE(gui->get_tooltip_text().find("MAX_HEALTH"), std::string::npos);
  ASSERT_NE(gui->get_top_popup(), nullptr);  // the language list
  TextureStore::instance().set_root(root);
}

}  // namespace
}  // namespace engine::ui
