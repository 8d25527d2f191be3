// The menu and its screens drawn headless in both orientations and every language;
// every screen's panel lies on the screen. With MENU_SCREENSHOT_DIR set, the frames
// are saved there as menu_<screen>_<orientation>_<language>.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/io/atomic_file.h"
#include "engine/render/headless_renderer.h"
#include "src/core/replay_store.h"
#include "src/core/settings.h"
#include "src/popup/settings_popup/settings_popup.h"
#include "src/screens/menu/continue_popup.h"
#include "src/screens/menu/new_game_popup.h"
#include "src/screens/menu/records_popup.h"
#include "tests/game/core/draw_scene.h"
#include "tests/game/core/shipped_languages.h"
#include "tests/game/screens/menu/menu_fixture.h"

namespace game::test {
namespace {

// Adds nothing to the menu fixture; it gives these tests a suite name of their own.
class MenuScreenshotTest : public MenuFixture {};

// Used twice below, as the name in the history entry and as the file in the replay folder. The two
// have to agree for the run to count as having its replay.
constexpr const char* KEPT_REPLAY = "replay_2027-01-02_15-35-00_00.wbreplay";

TEST_F(MenuScreenshotTest, EveryScreenFitsBothOrientations) {
  // Two slots of different length, so that the continue and new game screens are drawn with both
  // filled and empty lines. The second, with its high wave and long time, is the harder one to
  // fit.
  save_slot(0, {{"game", {{"difficulty", 0}, {"wave_index", 4}, {"time_ellapsed", 754}}},
                {"player", {{"level", 12}}}});
  save_slot(2, {{"game", {{"difficulty", 2}, {"wave_index", 19}, {"time_ellapsed", 4321}}},
                {"player", {{"level", 38}}}});
  // Runs for the records screen: two of the three difficulties played.
  RunHistory history;
  for (int i = 1; i <= 6; ++i) {
    // i % 2 * 2 gives 2 for odd i and 0 for even i, so normal is never played. The other numbers
    // grow with i: run 5 has wave 15, 1500 s and 2100 kills. Runs 3 and 6 are at speed 70, the
    // rest at 100.
    engine::Value entry = {
        {"date", "2027-01-02 15:3" + std::to_string(i)},
        {"difficulty", i % 2 * 2},
        {"wave", 3 * i},
        {"time", 300 * i},
        {"kills", 420 * i},
        {"level", 4 * i},
        {"spell_damage", {{"light_ball", 9000.0 * i}, {"ice_ball", 4410}, {"fire_ball", 12000}}},
        {"kill_line", {20 * i, 90 * i, 200 * i, 420 * i}},
        {"kill_step", 75 * i},
        {"game_speed", i % 3 == 0 ? 70 : 100}};
    // The run whose charts are drawn has its replay kept: the watch button shows.
    if (i == 5) entry["replay"] = KEPT_REPLAY;
    ASSERT_TRUE(history.add(entry));
  }
  ASSERT_TRUE(history.save());
  // The folder must exist before the file can be written into it.
  std::filesystem::create_directories(replay_store::folder());
  // The content is a plain word and not a recording, which is enough because no screen here plays
  // it.
  ASSERT_TRUE(engine::write_file_atomic(replay_store::folder() / KEPT_REPLAY, "kept"));
  // Null when the variable is not set: the checks run all the same and only the saving is skipped.
  const char* dir = std::getenv("MENU_SCREENSHOT_DIR");
  const struct {
    const char* name;
    const char* panel;  // empty: the menu's own column
    // Brings a freshly opened menu to the state to be drawn. It gets the menu as an argument
    // because each screen is drawn on a new one.
    std::function<void(MenuScreen&)> open;
  } screens[] = {
      {"title", "", [](MenuScreen&) {}},
      {"help", "help_popup", [](MenuScreen& m) { m.get_button("help_button")->press(); }},
      {"new_game", "new_game_popup", [](MenuScreen& m) { m.get_new_game_popup()->open(); }},
      {"continue", "continue_popup", [](MenuScreen& m) { m.get_continue_popup()->open(); }},
      {"settings", "settings_popup", [](MenuScreen& m) { m.get_button("settings_button")->press(); }},
      {"records", "records_popup", [](MenuScreen& m) { m.get_button("records_button")->press(); }},
      {"records_charts", "records_popup",
       [](MenuScreen& m) {
         m.get_button("records_button")->press();
         // Runs are listed newest first: index 0 is the run with i = 6 and index 1 the one with i
         // = 5, which has the replay.
         static_cast<RecordsPopup*>(m.get_popup("records_popup"))->show_run(1);
       }},
      {"settings_audio", "settings_popup",
       [](MenuScreen& m) {
         m.get_button("settings_button")->press();
         static_cast<SettingsPopup*>(m.get_popup("settings_popup"))->_set_active_tab(SettingsPopup::AUDIO);
       }},
      {"settings_controller", "settings_popup",
       [](MenuScreen& m) {
         m.get_button("settings_button")->press();
         static_cast<SettingsPopup*>(m.get_popup("settings_popup"))
             ->_set_active_tab(SettingsPopup::CONTROLLER);
       }},
      {"editor", "editor_popup",
       [](MenuScreen& m) {
         m.get_button_container()->get_node_as<engine::ui::BaseButton>("editor_button")->press();
       }},
  };
  const std::pair<const char*, engine::ScreenSize> orientations[] = {{"landscape", engine::LANDSCAPE_SCREEN},
                                                                     {"portrait", engine::PORTRAIT_SCREEN}};
  for (const std::string& language : shipped_languages()) {
    settings().set_language(language);
    for (const auto& [orientation, screen] : orientations) {
      // Set before the menu opens, so that its layout is made for this orientation from the start.
      gui->set_screen_size({float(screen.width), float(screen.height)});
      for (const auto& s : screens) {
        const std::string name = std::string(s.name) + "_" + orientation + "_" + language;
        // A new menu for each screen, so that a popup opened for the previous one is not left in
        // the picture.
        MenuScreen* menu = open_menu();
        ASSERT_NE(menu, nullptr);
        s.open(*menu);
        // Gives the opened screen 30 frames to settle before it is measured and drawn.
        step(30);
        auto renderer = draw_scene(tree, screen);
        ASSERT_NE(renderer, nullptr);
        const engine::Rect2 on_screen{{0.0f, 0.0f}, {float(screen.width), float(screen.height)}};
        // A screen's panel (or the help's frame), or the whole popup for the full-screen
        // wave editor.
        const engine::ui::Control* popup = s.panel[0] ? menu->get_popup(s.panel) : nullptr;
        // Tried in order: the menu's column when no popup is named, then the popup's panel, then
        // its frame, and last the popup itself.
        const auto* panel =
            !popup ? menu->get_node_as<engine::ui::Control>("hud/control/container")
            : popup->has_node("center/panel") ? popup->get_node_as<engine::ui::Control>("center/panel")
            : popup->has_node("center/frame") ? popup->get_node_as<engine::ui::Control>("center/frame")
                                              : popup;
        ASSERT_NE(panel, nullptr) << name;
        // Merging gives the smallest rectangle around both, which equals the screen only if the
        // panel lies inside it. A panel reaching 5 past the right edge would make the result 5
        // wider.
        EXPECT_EQ(on_screen.merge(panel->get_global_rect()), on_screen) << name;
        // Beyond the position, the drawn focus and the fit of the texts are checked within the
        // same panel, for each language and orientation.
        expect_one_focus_look(*renderer, *panel, name);
        expect_texts_fit(*panel, name);
        if (dir) renderer->save_screenshot(std::filesystem::path(dir) / ("menu_" + name + ".png"));
      }
    }
  }
}

}  // namespace
}  // namespace game::test
