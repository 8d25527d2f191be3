// The chest test scene drawn headless, rolling and with the spell of the longest
// description found, in both orientations and every language. With CHEST_SCREENSHOT_DIR
// set, the frames are saved there as chest_<landscape|portrait>_<language>_<rolling|found>.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "engine/render/headless_renderer.h"
#include "engine/text/utf8.h"
#include "src/core/database.h"
#include "src/core/entities.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/hud/hud.h"
#include "src/popup/chest_popup/chest_test_scene.h"
#include "tests/game/core/draw_scene.h"
#include "tests/game/core/shipped_languages.h"
#include "tests/game/popup/chest_popup/chest_fixture.h"

namespace game::test {
namespace {

// Edges that touch still count as inside, so a part may lie flush with the border of the screen.
bool inside(const engine::Rect2& outer, const engine::Rect2& inner) {
  return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
         inner.end().x <= outer.end().x && inner.end().y <= outer.end().y;
}

// The id of the spell whose description reads longest in the current language.
std::string longest_described_spell() {
  std::string longest;
  size_t most = 0;
  for (const engine::Value* record : database().get_spells()) {
    // The length is taken from the translated text in code points, not bytes; otherwise a language
    // whose letters take several bytes would seem longer than it reads.
    const size_t length =
        engine::utf8::to_u32(engine::tr(record->value("description", std::string()))).size();
    // On a tie the earlier spell is kept. If no description has any text, the result is an empty
    // id.
    if (length > most) {
      most = length;
      longest = record->value("id", std::string());
    }
  }
  return longest;
}

// Built on GameFixture and not on the chest fixture, because the test scene brings its own HUD and
// needs only a Gui around it.
class ChestScreenshotTest : public GameFixture {
 protected:
  void SetUp() override {
    // Textures are looked up from the source tree, so the drawn frames do not depend on the
    // directory the tests run in.
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    engine::register_scene(Toast::SCENE, [] { return std::make_unique<Toast>(); });
    GameFixture::SetUp();
    gui = tree.get_root()->add_child(std::make_unique<engine::ui::Gui>());
  }
  engine::ui::Gui* gui = nullptr;
};

TEST_F(ChestScreenshotTest, TheWindowChestAndRewardStayOnScreenAndClearOfTheBars) {
  // Null when the variable is unset; the frames are then still drawn and checked, only not saved.
  const char* dir = std::getenv("CHEST_SCREENSHOT_DIR");
  struct Shot {
    engine::ScreenSize screen;
    std::string language;
  };
  std::vector<Shot> shots;
  for (const std::string& language : shipped_languages()) {
    shots.push_back({engine::LANDSCAPE_SCREEN, language});
    shots.push_back({engine::PORTRAIT_SCREEN, language});
  }
  for (const auto& [screen, language] : shots) {
    const std::string shape =
        std::string(screen == engine::LANDSCAPE_SCREEN ? "landscape_" : "portrait_") + language;
    // The language and screen size are set before the scene is created, so its texts and layout
    // are built with both in place. The scene is new for each shot, so `hud` and `popup` hold only
    // for one pass of the loop.
    settings().set_language(language);
    gui->set_screen_size({float(screen.width), float(screen.height)});
    tree.set_current_scene(engine::instantiate_scene(ChestTestScene::SCENE));
    Hud* hud = static_cast<ChestTestScene*>(tree.get_current_scene())->get_hud();
    auto* popup = hud->get_node_as<ChestPopup>("chest_popup");
    ASSERT_NE(popup, nullptr);
    const engine::Rect2 on_screen{{}, {float(screen.width), float(screen.height)}};
    // ROLLING has to come first: the second pass lets that first chest run to its close before it
    // swaps the catalogue.
    for (const auto& [phase, moment] :
         {std::pair{ChestPopup::Phase::ROLLING, "rolling"}, std::pair{ChestPopup::Phase::FOUND, "found"}}) {
      if (phase == ChestPopup::Phase::FOUND) {
        // The next chest gives the spell with the longest description in this language.
        for (int i = 0; i < 600 && popup->get_phase() != ChestPopup::Phase::CLOSED; ++i) step();
        // Swapped while the screen is closed, leaving one possible reward. The id is looked up
        // anew for each shot, as the longest description may differ between languages.
        popup->spells = {entities().create_spell_data(longest_described_spell())};
        popup->items.clear();
        popup->consumables.clear();
      }
      for (int i = 0; i < 600 && popup->get_phase() != phase; ++i) step();
      // 15 frames into the roll the reel is still moving; 10 frames after the find the reward is
      // still shown. The assertion below fails if either wait outlasts its phase, or if the phase
      // never came within 600 frames.
      step(phase == ChestPopup::Phase::ROLLING ? 15 : 10);
      ASSERT_EQ(popup->get_phase(), phase) << shape;
      const auto rect = [&](const char* path) {
        return popup->get_node_as<engine::ui::Control>(path)->get_global_rect();
      };
      const engine::Rect2 bars = hud->get_node_as<engine::ui::Control>("container/slots")->get_global_rect();
      for (const char* part : {"slot_container/frame", "reward"}) {
        // The reward's place is checked only once something is found, while the window frame is
        // checked in both phases.
        if (std::string(part) == "reward" && phase != ChestPopup::Phase::FOUND) continue;
        EXPECT_TRUE(inside(on_screen, rect(part))) << shape << " " << moment << " " << part;
        EXPECT_FALSE(rect(part).intersects(bars)) << shape << " " << moment << " " << part;
      }
      // The window stands clear above the chest.
      EXPECT_LE(rect("slot_container/frame").end().y, rect("chest_container").position.y - 30.0f) << shape;

      if (phase == ChestPopup::Phase::FOUND) {
        expect_texts_fit(*popup->get_node_as<engine::ui::Control>("reward"), shape);
      }
      // The drawing and the reading back of pixels are tested even when nothing is saved.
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
