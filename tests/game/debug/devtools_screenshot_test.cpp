#if GAME_DEVELOPER_BUILD

// The console and the wave editor drawn headless over a run. With
// DEVTOOLS_SCREENSHOT_DIR set, the frames are saved there as devtools_<view>.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/canvas_renderer.h"
#include "engine/render/headless_renderer.h"
#include "engine/ui/default_look.h"
#include "src/debug/popup/debug_console/debug_console_popup.h"
#include "src/debug/popup/editor/editor_popup.h"
#include "tests/game/popup/pause_popup/popup_fixture.h"

namespace game::test {
namespace {

class DevtoolsScreenshotTest : public PopupFixture {
 protected:
  // Draws a frame; every open popup must lie on the screen.
  void shoot(const std::string& view) {
    step(2);
    const engine::Rect2 whole({}, gui->screen_size);
    for (const engine::ui::Popup* popup : gui->get_open_popups()) {
      EXPECT_EQ(whole.merge(popup->get_global_rect()), whole) << view << " " << popup->get_name();
    }
    auto renderer = engine::HeadlessRenderer::create(engine::LANDSCAPE_SCREEN);
    ASSERT_NE(renderer, nullptr);
    engine::CanvasRenderer drawer;
    renderer->begin_frame();
    drawer.draw(tree, *renderer);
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

}  // namespace
}  // namespace game::test

#endif
