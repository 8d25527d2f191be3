/*
 * Brings the developer popups into crowded states, steps the tree and checks that they stay on the
 * screen and that a frame can be drawn. The first test opens the console, the wave editor and the
 * event popup by hand; the second loads the main scene, takes the console it already carries and
 * compares pixels to see a drawing aid vanish. Commands go through the console's input and
 * run_line(), and shoot() does the checking and drawing for both tests.
 */
#if GAME_DEVELOPER_BUILD

// The console and the wave editor drawn headless over a run. With
// DEVTOOLS_SCREENSHOT_DIR set, the frames are saved there as devtools_<view>.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/headless_renderer.h"
#include "engine/ui/default_look.h"
#include "src/debug/popup/debug_console/debug_console_popup.h"
#include "src/debug/popup/editor/editor_popup.h"
#include "src/main/main.h"
#include "tests/game/core/draw_scene.h"
#include "tests/game/popup/pause_popup/popup_fixture.h"

namespace game::test {
namespace {

class DevtoolsScreenshotTest : public PopupFixture {
 protected:
  // Draws a frame; every open popup must lie on the screen.
  void shoot(const std::string& view) {
    step(2);
    const engine::Rect2 whole({}, gui->get_screen_size());
    for (const engine::ui::Popup* popup : gui->get_open_popups()) {
      // merge gives the smallest rectangle around both, so it equals the screen only when the
      // popup adds nothing to it. On a screen 100 wide, a popup reaching x = 110 would give a
      // width of 110 and fail.
      EXPECT_EQ(whole.merge(popup->get_global_rect()), whole) << view << " " << popup->get_name();
    }
    auto renderer = draw_scene(tree, engine::LANDSCAPE_SCREEN);
    // A failed assert leaves only shoot(); the calling test carries on with its next view.
    ASSERT_NE(renderer, nullptr);
    if (const char* dir = std::getenv("DEVTOOLS_SCREENSHOT_DIR")) {
      renderer->save_screenshot(std::filesystem::path(dir) / ("devtools_" + view + ".png"));
    }
  }
};

TEST_F(DevtoolsScreenshotTest, ConsoleAndEditorFitTheScreen) {
  engine::ui::install_default_look(*gui->theme);
  start_run();
  auto* console = hud()->add_child(std::make_unique<DebugConsolePopup>());
  step();
  console->open();
  for (const char* line : {"help", "set_coins 500", "set_attr power 2", "show_map_bounds", "fly"}) {
    console->get_input()->set_text(line);
    console->run_line();
  }
  console->get_input()->set_text("set_attr strength");
  shoot("console");

  EditorPopup* editor = console->get_editor_popup();
  editor->open();
  editor->set_row_opened(0, true);
  shoot("editor");
  editor->_on_event_edit_pressed(0, 0);
  shoot("event_json");
}

TEST_F(DevtoolsScreenshotTest, TheGameSceneCarriesTheConsoleAndItsDrawingAids) {
  engine::ui::install_default_look(*gui->theme);
  global().reset_current_slot();
  tree.set_current_scene(engine::instantiate_scene(Main::SCENE), engine::scene_factory(Main::SCENE));
  step(3);
  auto* console = tree.get_current_scene()->get_node_as<DebugConsolePopup>("hud/debug_console_popup");
  ASSERT_NE(console, nullptr);
  for (const char* line : {"show_attack_range", "show_map_bounds", "set_camera_zoom 2.5"}) {
    console->get_input()->set_text(line);
    console->run_line();
  }
  // Three lines ran but two handlers remain: setting the zoom leaves no node behind.
  EXPECT_EQ(console->command_handlers.size(), 2u);
  shoot("draw_aids");
  // The attack range tints the ground under the mage, in the middle of the view.
  const auto middle_pixel = [this] {
    auto renderer = draw_scene(tree, engine::LANDSCAPE_SCREEN);
    const std::optional<engine::Image> image = renderer->read_pixels();
    // Rows follow each other with four bytes per pixel, so the index is (row * width + column) *
    // 4. In an image 4 wide and 2 high the middle is row 1, column 2, at byte 24.
    const size_t at = (size_t(image->height / 2) * size_t(image->width) + size_t(image->width / 2)) * 4;
    return std::vector<uint8_t>(image->rgba.begin() + long(at), image->rgba.begin() + long(at) + 4);
  };
  const std::vector<uint8_t> with_range = middle_pixel();
  console->get_input()->set_text("show_attack_range");
  console->run_line();
  step();
  // Only the attack range was switched between the two reads; the map bounds and the zoom stay as
  // they were.
  EXPECT_NE(middle_pixel(), with_range);
}

}  // namespace
}  // namespace game::test

#endif
