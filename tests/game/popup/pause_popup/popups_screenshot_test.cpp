// The popups test scene drawn headless with each screen open, in landscape and portrait
// and every language. With POPUPS_SCREENSHOT_DIR set, the frames are saved there as
// popup_<screen>_<shape>_<language>.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene_registry.h"
#include "engine/render/headless_renderer.h"
#include "engine/ui/default_look.h"
#include "src/core/settings.h"
#include "src/hud/hud.h"
#include "src/popup/dead_popup/dead_popup.h"
#include "src/popup/help_popup/help_popup.h"
#include "src/popup/pause_popup/pause_popup.h"
#include "src/popup/pause_popup/popups_test_scene.h"
#include "src/popup/quit_popup/quit_popup.h"
#include "src/popup/wave_completed_popup/wave_completed_popup.h"
#include "tests/game/core/draw_scene.h"
#include "tests/game/core/shipped_languages.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {
namespace {

// Adds nothing to the HUD fixture, since the scenes come ready made from PopupsTestScene and no
// run has to be built.
class PopupsScreenshotTest : public HudFixture {};

// The framed part of the screen that is open.
const engine::ui::Control* shown_part(const Hud& hud, const std::string& screen) {
  if (screen == "wave") return hud.get_node_as<WaveCompletedPopup>("wave_completed_popup")->get_container();
  if (screen == "quit") return hud.get_node_as<QuitPopup>("front_layer/quit_popup")->get_frame();
  // Covers both "dead" and "dead_charts", which are two views of one screen.
  if (screen.starts_with("dead")) return hud.get_node_as<DeadPopup>("dead_popup")->get_frame();
  // The remaining names belong to the pause screen or to a screen it holds. A name not matched
  // below yields the pause frame itself, so a new screen needs its own branch.
  auto* pause = hud.get_node_as<PausePopup>("pause_popup");
  if (screen == "controls")
    return pause->get_settings_popup()->get_node_as<engine::ui::Control>("center/panel");
  return screen == "help" ? pause->get_help_popup()->get_frame() : pause->get_frame();
}

TEST_F(PopupsScreenshotTest, EveryScreenFitsInBothShapesAndLanguages) {
  engine::ui::install_default_look(*gui->theme);
  const char* dir = std::getenv("POPUPS_SCREENSHOT_DIR");
  struct Shot {
    std::string name;
    engine::ScreenSize screen;
    std::string language;
  };
  // Two shapes for each language: with two languages that is four shots a screen, or 28 for the
  // seven screens below.
  std::vector<Shot> shots;
  for (const std::string& language : shipped_languages()) {
    shots.push_back({"landscape_" + language, engine::LANDSCAPE_SCREEN, language});
    shots.push_back({"portrait_" + language, engine::PORTRAIT_SCREEN, language});
  }
  for (const char* screen : {"pause", "help", "quit", "dead", "dead_charts", "wave", "controls"}) {
    // Each screen is made in English at 480 by 270 and then resized and translated while it is
    // open, so the checks also cover a layout that changes under a living screen.
    settings().set_language("en");
    gui->set_screen_size({480.0f, 270.0f});
    tree.set_current_scene(engine::instantiate_scene(std::string(PopupsTestScene::SCENE) + "/" + screen));
    step(3);
    for (const auto& [name, size, language] : shots) {
      gui->set_screen_size({float(size.width), float(size.height)});
      settings().set_language(language);
      // The dead summary builds its rows in the language of its opening.
      if (std::string(screen).starts_with("dead")) {
        auto* dead = tree.get_current_scene()->get_node_as<DeadPopup>("hud/dead_popup");
        dead->open();
        // The charts lie behind a button of the summary, so they are asked for again after each
        // opening.
        if (std::string(screen) == "dead_charts") dead->_on_charts_button_pressed();
      }
      // The banner slides out after a few seconds: each shot brings it in again.
      if (std::string(screen) == "wave") {
        tree.get_current_scene()
            ->get_node_as<WaveCompletedPopup>("hud/wave_completed_popup")
            ->open(PopupsTestScene::WAVE_INDEX);
      }
      // The new size, the language and any opening movement get thirty frames to settle before the
      // frame is measured.
      step(30);
      const std::string shot = std::string(screen) + "_" + name;
      const auto* hud = tree.get_current_scene()->get_node_as<Hud>("hud");
      const engine::ui::Control* part = shown_part(*hud, screen);
      ASSERT_TRUE(part->is_visible_in_tree()) << shot;
      const engine::Rect2 frame = part->get_global_rect();
      const engine::Rect2 whole({}, gui->get_screen_size());
      // The union equals the screen only if the frame lies wholly inside it. On a screen 480 wide,
      // a frame reaching to 490 would make the union 490 wide and fail.
      EXPECT_EQ(whole.merge(frame), whole) << shot;
      expect_texts_fit(*part, shot);
      // Drawn at the size of the shot, after the layout checks, so the picture shows the same
      // state that was measured.
      auto renderer = draw_scene(tree, size);
      ASSERT_NE(renderer, nullptr);
      expect_one_focus_look(*renderer, *part, shot);
      if (dir) renderer->save_screenshot(std::filesystem::path(dir) / ("popup_" + shot + ".png"));
    }
  }
}

}  // namespace
}  // namespace game::test
