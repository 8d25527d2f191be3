// Every screen of a run that pauses the game, walked through each cancel input: the
// game must never be left paused with no screen open to answer.

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/popup.h"
#include "src/popup/pause_popup/pause_popup.h"
#include "tests/game/popup/pause_popup/popup_fixture.h"

namespace game::test {
namespace {

class CancelWalkTest : public PopupFixture {
 public:
  using PopupFixture::press_joypad;
  using PopupFixture::press_key;
  using PopupFixture::screen;

  // A modal screen of the HUD that stands on screen.
  static bool any_screen_open(const engine::Node& node) {
    const auto* popup = dynamic_cast<const engine::ui::Popup*>(&node);
    if (popup && popup->modal && popup->is_visible_in_tree()) return true;
    for (const auto& child : node.get_children()) {
      if (any_screen_open(*child)) return true;
    }
    return false;
  }
  PausePopup* pause() const { return screen<PausePopup>("pause_popup"); }
  void open_pause() {
    hud()->_on_pause_button_pressed();
    step();  // it shows one frame later
  }
};

TEST_F(CancelWalkTest, NoCancelLeavesTheGamePausedWithNothingOnScreen) {
  struct Screen {
    const char* path;  // below the HUD
    std::function<void(CancelWalkTest&)> open;
    bool closes_on_cancel;
  };
  const auto hud_screen = [](const char* path) {
    return [path](CancelWalkTest& t) { t.screen<HudScreen>(path)->open(); };
  };
  const Screen screens[] = {
      {"pause_popup", [](CancelWalkTest& t) { t.open_pause(); }, true},
      {"pause_popup/settings_popup",
       [](CancelWalkTest& t) {
         t.open_pause();
         t.pause()->_on_settings_button_pressed();
       },
       true},
      {"pause_popup/help_popup",
       [](CancelWalkTest& t) {
         t.open_pause();
         t.pause()->_on_help_button_pressed();
       },
       true},
      {"upgrade_popup", hud_screen("upgrade_popup"), true},
      {"chest_popup", hud_screen("chest_popup"), false},
      {"front_layer/quit_popup", hud_screen("front_layer/quit_popup"), true},
      {"dead_popup", hud_screen("dead_popup"), false},
  };
  const struct {
    const char* name;
    std::function<void(CancelWalkTest&)> press;
  } cancels[] = {
      {"Escape", [](CancelWalkTest& t) { t.press_key(SDLK_ESCAPE); }},
      {"Android back", [](CancelWalkTest& t) { t.press_key(SDLK_AC_BACK); }},
      {"joypad B", [](CancelWalkTest& t) { t.press_joypad(engine::JOY_BUTTON_B); }},
  };
  for (const Screen& s : screens) {
    for (const auto& cancel : cancels) {
      start_run();
      // The screen before may have left the tree paused.
      global().set_paused(false);
      s.open(*this);
      step();
      auto* shown = screen<engine::ui::Control>(s.path);
      ASSERT_TRUE(shown && shown->is_visible_in_tree()) << s.path;
      ASSERT_TRUE(tree.is_paused()) << s.path;
      cancel.press(*this);
      step(2);
      EXPECT_EQ(shown->is_visible_in_tree(), !s.closes_on_cancel) << s.path << " " << cancel.name;
      EXPECT_EQ(tree.is_paused(), any_screen_open(*hud())) << s.path << " " << cancel.name;
      // The upgrade key over a paused screen opens nothing whose closing would un-pause it.
      press_key(SDLK_u);
      EXPECT_EQ(tree.is_paused(), any_screen_open(*hud())) << s.path << " " << cancel.name;
      cancel.press(*this);
      step(2);
      EXPECT_EQ(tree.is_paused(), any_screen_open(*hud())) << s.path << " " << cancel.name;
    }
  }
}

}  // namespace
}  // namespace game::test
