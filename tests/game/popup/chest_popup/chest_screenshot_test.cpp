// The chest test scene drawn headless, rolling and with the reward of the longest
// description found, in both orientations. With CHEST_SCREENSHOT_DIR set, the frames are saved there as
// chest_<landscape|portrait>[_es]_<rolling|found>.png (the other-language font).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/scene_registry.h"
#include "engine/render/headless_renderer.h"
#include "src/core/entities.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/hud/hud.h"
#include "src/popup/chest_popup/chest_test_scene.h"
#include "tests/game/core/draw_scene.h"
#include "tests/game/popup/chest_popup/chest_fixture.h"

namespace game::test {
namespace {

bool inside(const engine::Rect2& outer, const engine::Rect2& inner) {
  return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
         inner.end().x <= outer.end().x && inner.end().y <= outer.end().y;
}

class ChestScreenshotTest : public GameFixture {
 protected:
  void SetUp() override {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    engine::register_scene(Toast::SCENE, [] { return std::make_unique<Toast>(); });
    GameFixture::SetUp();
    gui = tree.get_root()->add_child(std::make_unique<engine::ui::Gui>());
  }
  engine::ui::Gui* gui = nullptr;
};

TEST_F(ChestScreenshotTest, TheWindowChestAndRewardStayOnScreenAndClearOfTheBars) {
  const char* dir = std::getenv("CHEST_SCREENSHOT_DIR");
  struct Shot {
    engine::ScreenSize screen;
    const char* language;
  };
  for (const auto& [screen, language] :
       {Shot{engine::LANDSCAPE_SCREEN, "en"}, Shot{engine::PORTRAIT_SCREEN, "en"},
        Shot{engine::LANDSCAPE_SCREEN, "es"}, Shot{engine::PORTRAIT_SCREEN, "es"}}) {
    std::string shape = screen == engine::LANDSCAPE_SCREEN ? "landscape" : "portrait";
    if (std::string(language) != "en") shape += std::string("_") + language;
    settings().set_language(language);
    gui->set_screen_size({float(screen.width), float(screen.height)});
    tree.set_current_scene(engine::instantiate_scene(ChestTestScene::SCENE));
    Hud* hud = static_cast<ChestTestScene*>(tree.get_current_scene())->get_hud();
    auto* popup = hud->get_node_as<ChestPopup>("chest_popup");
    ASSERT_NE(popup, nullptr);
    const engine::Rect2 on_screen{{}, {float(screen.width), float(screen.height)}};
    for (const auto& [phase, moment] :
         {std::pair{ChestPopup::Phase::ROLLING, "rolling"}, std::pair{ChestPopup::Phase::FOUND, "found"}}) {
      if (phase == ChestPopup::Phase::FOUND) {
        // The next chest gives the reward with the longest description.
        for (int i = 0; i < 600 && popup->get_phase() != ChestPopup::Phase::CLOSED; ++i) step();
        popup->spells = {entities().create_spell_data("cold_bolt")};
        popup->items.clear();
        popup->consumables.clear();
      }
      for (int i = 0; i < 600 && popup->get_phase() != phase; ++i) step();
      step(phase == ChestPopup::Phase::ROLLING ? 15 : 10);
      ASSERT_EQ(popup->get_phase(), phase) << shape;
      const auto rect = [&](const char* path) {
        return popup->get_node_as<engine::ui::Control>(path)->get_global_rect();
      };
      const engine::Rect2 bars = hud->get_node_as<engine::ui::Control>("container/slots")->get_global_rect();
      for (const char* part : {"slot_container/frame", "reward"}) {
        if (std::string(part) == "reward" && phase != ChestPopup::Phase::FOUND) continue;
        EXPECT_TRUE(inside(on_screen, rect(part))) << shape << " " << moment << " " << part;
        EXPECT_FALSE(rect(part).intersects(bars)) << shape << " " << moment << " " << part;
      }
      // The window stands clear above the chest.
      EXPECT_LE(rect("slot_container/frame").end().y, rect("chest_container").position.y - 30.0f) << shape;

      auto renderer = draw_scene(tree, screen);
      ASSERT_NE(renderer, nullptr);
      ASSERT_TRUE(renderer->read_pixels());
      if (dir)
        renderer->save_screenshot(std::filesystem::path(dir) / ("chest_" + shape + "_" + moment + ".png"));
    }
  }
}

}  // namespace
}  // namespace game::test
