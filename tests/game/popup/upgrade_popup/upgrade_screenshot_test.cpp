// The upgrade test scene drawn headless on every tab, in landscape and portrait and
// every language. With UPGRADE_SCREENSHOT_DIR set, the frames are saved there as
// upgrade_<tab>_<shape>_<language>.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene_registry.h"
#include "engine/render/headless_renderer.h"
#include "engine/ui/default_look.h"
#include "src/core/global.h"
#include "src/core/settings.h"
#include "src/hud/hud.h"
#include "src/popup/upgrade_popup/upgrade_popup.h"
#include "src/popup/upgrade_popup/upgrade_test_scene.h"
#include "tests/game/core/draw_scene.h"
#include "tests/game/core/shipped_languages.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {
namespace {

// Needs nothing beyond the HUD fixture, since the upgrade test scene brings its own HUD and
// screen.
class UpgradeScreenshotTest : public HudFixture {};

TEST_F(UpgradeScreenshotTest, EveryTabFitsTheScreenInBothShapes) {
  // Sets up the theme before the scene is made, so the sizes measured below are those of the look
  // that is drawn.
  engine::ui::install_default_look(*gui->theme);
  tree.set_current_scene(engine::instantiate_scene(UpgradeTestScene::SCENE));
  step(2);
  // The cast relies on SCENE naming an UpgradeTestScene. The screen is already open after two
  // frames, without a call to open().
  auto* scene = static_cast<UpgradeTestScene*>(tree.get_current_scene());
  auto* screen = scene->get_hud()->get_node_as<UpgradePopup>("upgrade_popup");
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->is_visible_in_tree());
  UpgradeLayout& layout = screen->get_layout();

  // Null when the variable is not set; the checks still run then and only the saving is skipped.
  const char* dir = std::getenv("UPGRADE_SCREENSHOT_DIR");
  struct Shot {
    std::string name;
    engine::ScreenSize screen;
    std::string language;
  };
  std::vector<Shot> shots;
  // Two shots for each language. The name goes into failure messages as well as file names, for
  // example "stats_landscape_en".
  for (const std::string& language : shipped_languages()) {
    shots.push_back({"landscape_" + language, engine::LANDSCAPE_SCREEN, language});
    shots.push_back({"portrait_" + language, engine::PORTRAIT_SCREEN, language});
  }
  // Indexed by the tab's enum value, so the order has to follow UpgradePopup::TABS from STATS to
  // CONSUMABLE.
  const char* tabs[] = {"stats", "spells", "items", "consumables"};
  for (const auto& [name, size, language] : shots) {
    // Size and language are set before the tab, so the frames that follow settle the layout for
    // both.
    gui->set_screen_size({float(size.width), float(size.height)});
    settings().set_language(language);
    for (int tab = UpgradePopup::STATS; tab <= UpgradePopup::CONSUMABLE; ++tab) {
      screen->_set_active_tab(UpgradePopup::TABS(tab));
      step(15);  // the opening has scaled in
      const std::string shot = std::string(tabs[tab]) + "_" + name;
      // Nothing leaves the screen's frame, and the left column keeps clear of the details.
      const engine::Rect2 body = layout.container->get_global_rect();
      for (const engine::ui::Control* part : std::initializer_list<const engine::ui::Control*>{
               layout.tab_buttons[3], layout.close_button, layout.label, layout.grid_container,
               layout.stats_container, layout.action_button, layout.right}) {
        const engine::Rect2 r = part->get_global_rect();
        // Merging gives the smallest rectangle around both, so it equals the body only if the part
        // lies inside. A part from 90 to 110 in a body from 0 to 100 would stretch it to 110.
        EXPECT_EQ(body.merge(r), body) << shot << " " << part->get_name();
        // The right column would overlap itself, and the close button is held against the last tab
        // button instead, further down.
        if (part != layout.right && part != layout.close_button) {
          EXPECT_FALSE(r.intersects(layout.right->get_global_rect())) << shot << " " << part->get_name();
        }
      }
      EXPECT_FALSE(
          layout.tab_buttons[3]->get_global_rect().intersects(layout.close_button->get_global_rect()))
          << shot;
      expect_texts_fit(*layout.container, shot);
      auto renderer = draw_scene(tree, size);
      // Stops here without a renderer, because the next check dereferences it.
      ASSERT_NE(renderer, nullptr);
      expect_one_focus_look(*renderer, *screen, shot);
      if (dir) renderer->save_screenshot(std::filesystem::path(dir) / ("upgrade_" + shot + ".png"));
    }
  }
}

}  // namespace
}  // namespace game::test
