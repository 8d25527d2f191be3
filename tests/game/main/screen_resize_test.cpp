// Every screen follows the window. Each screen opens in landscape, then the window
// turns portrait, back, 800x600 and 2560x1080, and back again, each change coming as
// the input event a real window sends; right after the frame that took it, every
// visible control lies on the logical screen, a screen's backdrop covers it whole and
// the focus is where it was. With RESIZE_SCREENSHOT_DIR set, each screen is saved
// there after the portrait switch as resize_<screen>_<language>.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/headless_renderer.h"
#include "engine/ui/default_look.h"
#include "engine/ui/popup.h"
#include "engine/ui/scroll_container.h"
#include "src/core/persistent.h"
#include "src/core/run_history.h"
#include "src/core/settings.h"
#include "src/hud/hud.h"
#include "src/main/main.h"
#include "src/popup/chest_popup/chest_popup.h"
#include "src/popup/chest_popup/chest_test_scene.h"
#include "src/popup/pause_popup/popups_test_scene.h"
#include "src/popup/upgrade_popup/upgrade_test_scene.h"
#include "src/screens/menu/continue_popup.h"
#include "src/screens/menu/menu_screen.h"
#include "src/screens/menu/new_game_popup.h"
#include "src/screens/menu/records_popup.h"
#include "tests/game/core/draw_scene.h"
#include "tests/game/core/shipped_languages.h"
#include "tests/game/popup/pause_popup/popup_fixture.h"

#if GAME_DEVELOPER_BUILD
#include "src/debug/popup/debug_console/debug_console_popup.h"
#include "src/debug/popup/editor/editor_popup.h"
#endif

namespace game::test {
namespace {

using engine::ui::Control;

class ScreenResizeTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(GAME_SOURCE_DIR) + "/assets/i18n")) {
      engine::translations().load_file(file.path().string());
    }
    engine::ui::install_default_look(*gui->theme);
  }

  // As the window would send it: the logical screen of a window of that size.
  void resize_window(int width, int height) {
    const engine::ScreenSize screen = engine::screen_size_for_window(width, height);
    input.push_event(engine::InputEvent::screen_resize({float(screen.width), float(screen.height)}));
    step();
  }

  // As leaving a screen for another scene does, the game runs again.
  void enter(const char* scene) {
    global().set_paused(false);
    tree.set_current_scene(engine::instantiate_scene(scene), engine::scene_factory(scene));
    global().set_nodes_refs();
    step(3);
  }
  MenuScreen* menu() const { return dynamic_cast<MenuScreen*>(tree.get_current_scene()); }
  Hud* run_hud() const { return tree.get_current_scene()->get_node_as<Hud>("hud"); }
};

// Inside a scroll container a control may lie beyond the screen: it is clipped.
bool clipped(const Control& control) {
  for (const engine::Node* n = control.get_parent(); n; n = n->get_parent()) {
    if (dynamic_cast<const engine::ui::ScrollContainer*>(n)) return true;
    if (const Control* c = engine::ui::as_control(n); c && c->clip_contents) return true;
  }
  return false;
}

// Every visible control of the interface (the canvas layers, not the world) that is
// not on the screen, by name.
std::string off_screen(const engine::Node& root, engine::Rect2 screen) {
  std::string found;
  std::vector<const engine::Node*> stack{&root};
  while (!stack.empty()) {
    const engine::Node* node = stack.back();
    stack.pop_back();
    for (const auto& child : node->get_children()) stack.push_back(child.get());
    const Control* control = engine::ui::as_control(node);
    if (!control || !control->is_visible_in_tree() || clipped(*control)) continue;
    const engine::Rect2 r = control->get_global_rect();
    if (r.size.x <= 0.0f || r.size.y <= 0.0f) continue;
    if (screen.merge(r) != screen) found += std::string(control->get_path()) + " ";
  }
  return found;
}

TEST_F(ScreenResizeTest, EveryScreenIsPlacedAgainForTheNewWindowWithTheFocusKept) {
  // Two saved runs: with one, continue would start it at once.
  for (const char* slot : {"1", "3"}) {
    persistent().data["slots"][slot] = {
        {"game", {{"difficulty", 1}, {"wave_index", 6}, {"time_ellapsed", 900}}},
        {"player", {{"level", 14}}}};
  }
  ASSERT_TRUE(persistent().save_data());
  // Runs on every difficulty, enough of them for the records' list to scroll.
  RunHistory history;
  for (int i = 0; i < int(RunHistory::MAX_RUNS); ++i) {
    engine::Value entry = {
        {"date", "2027-01-02 15:30"},
        {"difficulty", i % 3},
        {"wave", i},
        {"time", 60 * i},
        {"kills", 1234 * i},
        {"level", i},
        {"spell_damage", {{"light_ball", 15230.0 * i}, {"ice_ball", 4410}, {"fire_ball", 980}}},
        {"kill_line", {i, 5 * i, 20 * i}},
        {"kill_step", 20 * i + 1}};
    ASSERT_TRUE(history.add(entry));
  }
  ASSERT_TRUE(history.save());
  using Open = std::function<void()>;
  const auto menu_then = [this](std::function<void(MenuScreen&)> then) -> Open {
    return [this, then] {
      enter(MenuScreen::SCENE);
      then(*menu());
      step(3);
    };
  };
  // Screens that slide in have arrived after 40 frames.
  const auto popups_scene = [this](const char* screen) -> Open {
    return [this, screen] {
      enter((std::string(PopupsTestScene::SCENE) + "/" + screen).c_str());
      step(40);
    };
  };
  const struct {
    const char* name;
    Open open;
    // The screen's backdrop covers the whole screen.
    bool backdrop;
  } screens[] = {
    {"menu", menu_then([](MenuScreen&) {}), false},
    {"menu_new_game", menu_then([](MenuScreen& m) { m.get_new_game_popup()->open(); }), true},
    {"menu_continue", menu_then([](MenuScreen& m) { m.get_continue_popup()->open(); }), true},
    {"menu_settings", menu_then([](MenuScreen& m) { m.get_button("settings_button")->press(); }), true},
    {"menu_help", menu_then([](MenuScreen& m) { m.get_button("help_button")->press(); }), true},
    {"menu_records", menu_then([](MenuScreen& m) { m.get_button("records_button")->press(); }), true},
    {"menu_records_charts", menu_then([](MenuScreen& m) {
       m.get_button("records_button")->press();
       dynamic_cast<RecordsPopup*>(m.get_popup("records_popup"))->show_run(0);
     }),
     true},
    {"run",
     [this] {
       global().reset_current_slot();
       enter(Main::SCENE);
       step(60);  // the start effect has shown the mage and the HUD
       global().add_toast("A toast for the new screen");
       step(40);
     },
     false},
    {"pause", popups_scene("pause"), true},
    {"settings_over_pause", popups_scene("settings"), true},
    {"help_over_pause", popups_scene("help"), true},
    {"quit", popups_scene("quit"), true},
    {"dead", popups_scene("dead"), true},
    {"dead_charts", popups_scene("dead_charts"), true},
    {"wave_banner", popups_scene("wave"), false},
    {"upgrade",
     [this] {
       enter(UpgradeTestScene::SCENE);
       step(10);
     },
     true},
    {"chest_rolling",
     [this] {
       enter(ChestTestScene::SCENE);
       auto* chest = run_hud()->get_node_as<ChestPopup>("chest_popup");
       for (int i = 0; i < 600 && chest->get_phase() != ChestPopup::Phase::ROLLING; ++i) step();
     },
     true},
#if GAME_DEVELOPER_BUILD
    {"menu_editor", menu_then([](MenuScreen& m) {
       m.get_button_container()->get_node_as<engine::ui::BaseButton>("editor_button")->press();
     }),
     false},
    {"menu_editor_event", menu_then([](MenuScreen& m) {
       m.get_button_container()->get_node_as<engine::ui::BaseButton>("editor_button")->press();
       auto* editor = m.get_popup("editor_popup");
       static_cast<EditorPopup*>(editor)->set_row_opened(0, true);
       static_cast<EditorPopup*>(editor)->_on_event_edit_pressed(0, 0);
     }),
     false},
    {"console",
     [this] {
       global().reset_current_slot();
       enter(Main::SCENE);
       run_hud()->get_node_as<DebugConsolePopup>("debug_console_popup")->open();
       step(2);
     },
     false},
    {"console_editor",
     [this] {
       global().reset_current_slot();
       enter(Main::SCENE);
       auto* console = run_hud()->get_node_as<DebugConsolePopup>("debug_console_popup");
       console->open();
       console->get_editor_popup()->open();
       step(2);
     },
     false},
#endif
  };
  // Window sizes and the logical screens they give: portrait, back, 4:3, ultra-wide, back.
  const int windows[][2] = {{405, 720}, {1280, 720}, {800, 600}, {2560, 1080}, {1280, 720}};
  const char* dir = std::getenv("RESIZE_SCREENSHOT_DIR");
  for (const std::string& language : shipped_languages()) {
    for (const auto& s : screens) {
      const std::string name = std::string(s.name) + "_" + language;
      settings().set_language(language);
      resize_window(1280, 720);
      s.open();
      const Control* focused = gui->get_focus_owner();
      const engine::ui::Popup* top = gui->get_top_popup();
      if (s.backdrop) {
        ASSERT_NE(top, nullptr) << name;
      }
      for (const auto& [width, height] : windows) {
        resize_window(width, height);
        const std::string at = name + " at " + std::to_string(width) + "x" + std::to_string(height);
        const engine::Rect2 whole({}, gui->get_screen_size());
        EXPECT_EQ(whole.size, engine::Vec2(float(engine::screen_size_for_window(width, height).width),
                                           float(engine::screen_size_for_window(width, height).height)));
        EXPECT_EQ(off_screen(*tree.get_current_scene(), whole), "") << at;
        EXPECT_EQ(gui->get_focus_owner(), focused) << at;
        EXPECT_EQ(gui->get_top_popup(), top) << at;
        if (s.backdrop) {
          EXPECT_EQ(top->get_global_rect(), whole) << at;
        }
        if (width < height && dir) {
          const engine::ScreenSize screen = engine::screen_size_for_window(width, height);
          auto renderer = draw_scene(tree, screen);
          ASSERT_NE(renderer, nullptr);
          renderer->save_screenshot(std::filesystem::path(dir) / ("resize_" + name + ".png"));
        }
      }
    }
  }
}

}  // namespace
}  // namespace game::test
