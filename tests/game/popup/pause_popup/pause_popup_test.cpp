/*
 * Drives the pause screen through the HUD of a freshly built run and checks the tree's pause flag,
 * the mute of the Music bus, the focus and the scene that follows. A test calls start_run, opens
 * the screen, mostly through the HUD's pause button, and then calls button handlers or pushes
 * input events. Scene swaps stand before start_run, so that the new HUD sees them. Screen pointers
 * belong to the scene of the current run and must be fetched again once start_run or leaving has
 * replaced it.
 */
#include "src/popup/pause_popup/pause_popup.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/gui.h"
#include "src/classes/formatter.h"
#include "src/core/persistent.h"
#include "src/core/settings.h"
#include "src/popup/help_popup/help_popup.h"
#include "src/popup/pause_popup/leave_run_popup.h"
#include "tests/game/popup/pause_popup/popup_fixture.h"

namespace game::test {
namespace {

// A settings screen that shows when opened, standing in for the real one.
class ShownSettings : public engine::ui::Popup, public HudScreen {
 public:
  // Becomes visible at once, so that a test can hide it again to play the player closing the
  // settings.
  void open() override { show(); }
};

class PausePopupTest : public PopupFixture {
 protected:
  // The menu button, then the confirmation's leave.
  static void leave(PausePopup* pause) {
    pause->_on_menu_button_pressed();
    // A fatal assertion returns from this helper alone; the calling test goes on after a failure
    // here.
    ASSERT_TRUE(pause->get_leave_run_popup()->is_visible_in_tree());
    pause->get_leave_run_popup()->_on_leave_button_pressed();
  }
  // Looks the screen up in the current scene at each call, so the pointer fits the run being
  // played. Visibility is left for the caller to check.
  PausePopup* open_pause() {
    hud()->_on_pause_button_pressed();
    step();  // it shows one frame later
    return screen<PausePopup>("pause_popup");
  }
  bool music_muted() { return platform.bus_mute["Music"]; }
};

TEST_F(PausePopupTest, ClosingGivesTheMusicItsMuteFromTheSettings) {
  struct Case {
    double music_volume;
    bool muted_after;
  };
  SceneSwap menu(Global::menu_screen_scene, [] { return std::make_unique<engine::Node>("menu_screen"); });
  // The edge is tried from both sides: -40.0 must leave the bus muted after the pause, -39.9 must
  // not, and 0.0 is well inside the audible range.
  for (const Case& c : {Case{0.0, false}, Case{-40.0, true}, Case{-39.9, false}}) {
    settings().set_music_volume(c.music_volume);
    start_run();
    // Resuming has to come first: it keeps the run, so the pause screen can be opened a second
    // time. Leaving replaces the run with the bare menu node, which has no HUD, and the next
    // volume begins with a new run.
    for (bool by_menu : {false, true}) {
      PausePopup* pause = open_pause();
      ASSERT_TRUE(pause->is_visible_in_tree());
      EXPECT_TRUE(tree.is_paused());
      EXPECT_TRUE(music_muted()) << c.music_volume;
      if (by_menu) {
        leave(pause);
      } else {
        pause->_on_resume_button_pressed();
        EXPECT_FALSE(pause->is_visible_in_tree());
      }
      EXPECT_FALSE(tree.is_paused()) << c.music_volume << " " << by_menu;
      EXPECT_EQ(music_muted(), c.muted_after) << c.music_volume << " " << by_menu;
      // The step comes after the checks, so the pause flag and the mute must be right as soon as
      // the handler returns and not a frame later.
      step();
    }
  }
}

TEST_F(PausePopupTest, TheSettingsOverThePauseKeepTheGamePausedAndTheMusicMuted) {
  SceneSwap settings_scene(PausePopup::SETTINGS_POPUP_SCENE,
                           [] { return std::make_unique<ShownSettings>(); });
  start_run();
  PausePopup* pause = open_pause();
  pause->_on_settings_button_pressed();
  auto* shown = pause->get_settings_popup();
  ASSERT_TRUE(shown->is_visible_in_tree());
  // allow_close is false as long as the settings lie on top and must be true again once they hide.
  // Both points are checked along with the pause flag.
  EXPECT_FALSE(pause->allow_close);
  // A louder music while paused stays muted.
  settings().set_music_volume(-10.0);
  EXPECT_TRUE(music_muted());
  // Hiding the pause screen now would not end the pause.
  pause->hide();
  EXPECT_TRUE(tree.is_paused());
  pause->show();

  // Hiding the settings must hand control back to the pause screen without resuming: the run goes
  // on only at the resume press below.
  shown->hide();
  EXPECT_TRUE(pause->allow_close);
  EXPECT_TRUE(tree.is_paused());
  EXPECT_TRUE(music_muted());
  pause->_on_resume_button_pressed();
  EXPECT_FALSE(tree.is_paused());
  // The -10.0 set during the pause counts from here on. It lies above the -40.0 that mutes, so the
  // bus opens.
  EXPECT_FALSE(music_muted());
}

TEST_F(PausePopupTest, WithoutASettingsScreenThePauseStillEnds) {
  SceneSwap missing(PausePopup::SETTINGS_POPUP_SCENE, {});
  start_run();
  PausePopup* pause = open_pause();
  pause->_on_settings_button_pressed();
  // No settings screen will ever hide and turn allow_close back on, so the failed opening must not
  // leave it false.
  EXPECT_TRUE(pause->allow_close);
  pause->_on_resume_button_pressed();
  EXPECT_FALSE(tree.is_paused());
}

TEST_F(PausePopupTest, CancelOrThePauseButtonAgainResumeWithoutOpeningAnew) {
  start_run();
  const std::function<void()> presses[] = {[&] { press_key(SDLK_ESCAPE); },
                                           [&] { press_joypad(engine::JOY_BUTTON_START); }};
  for (const auto& press : presses) {
    PausePopup* pause = open_pause();
    press();
    // A screen opened by the HUD shows one frame later. The extra frames give a press that both
    // resumed and paused anew time to show itself.
    step(2);
    EXPECT_FALSE(pause->is_visible_in_tree());
    EXPECT_FALSE(tree.is_paused());
  }
  // With the help page on top, cancel closes the page alone.
  PausePopup* pause = open_pause();
  pause->_on_help_button_pressed();
  press_key(SDLK_ESCAPE);
  EXPECT_FALSE(pause->get_help_popup()->is_visible_in_tree());
  EXPECT_TRUE(pause->is_visible_in_tree());
  EXPECT_TRUE(tree.is_paused());
}

TEST_F(PausePopupTest, TheFocusStartsOnResumeAndWrapsThroughTheButtons) {
  start_run();
  PausePopup* pause = open_pause();
  // Asks the gui afresh at each call, so one name serves for every check after a key press.
  const auto focused = [&] { return gui->get_focus_owner(); };
  EXPECT_EQ(focused(), pause->get_button(0));
  press_key(SDLK_DOWN);
  EXPECT_EQ(focused(), pause->get_button(1));
  press_key(SDLK_UP);
  press_key(SDLK_UP);
  // From button 0, down goes to 1, the first up returns to 0 and the second wraps round to 3, the
  // last button.
  EXPECT_EQ(focused(), pause->get_button(3));
  // Help takes the focus onto its back button and gives it back when it closes.
  pause->get_button(2)->grab_focus();
  // Calling the handler directly does not depend on the focus, which is why it was put on button 2
  // by hand. Coming back to 2 rather than 0 shows that the old place was remembered.
  pause->_on_help_button_pressed();
  EXPECT_EQ(focused(), pause->get_help_popup()->get_button(0));
  pause->get_help_popup()->_on_back_button_pressed();
  EXPECT_EQ(focused(), pause->get_button(2));
}

TEST_F(PausePopupTest, MenuGoesToTheMenuScreenOrPlaysAgainWithoutOne) {
  {
    // The block ends this swap before the next one begins, so the two guards for the same path
    // never overlap.
    SceneSwap missing(Global::menu_screen_scene, {});
    start_run();
    // Read after start_run, which makes a run itself, so that the difference counts only the run
    // made by leaving.
    const int before = runs_made;
    leave(open_pause());
    step();
    EXPECT_EQ(runs_made, before + 1);
    EXPECT_EQ(tree.get_current_scene()->get_name(), "main");
  }
  SceneSwap menu(Global::menu_screen_scene, [] { return std::make_unique<engine::Node>("menu_screen"); });
  start_run();
  leave(open_pause());
  step();
  EXPECT_EQ(tree.get_current_scene()->get_name(), "menu_screen");
}

TEST_F(PausePopupTest, MenuAsksFirstAndSaysWhichSavedWaveTheRunGoesBackTo) {
  SceneSwap menu(Global::menu_screen_scene, [] { return std::make_unique<engine::Node>("menu_screen"); });
  start_run();
  // The stored index counts from zero and the text from one, so 3 is announced as wave 4.
  persistent().set_data("game.wave_index", 3);
  PausePopup* pause = open_pause();
  pause->_on_menu_button_pressed();
  LeaveRunPopup* ask = pause->get_leave_run_popup();
  ASSERT_TRUE(ask->is_visible_in_tree());
  EXPECT_TRUE(ask->get_button(0)->has_focus()) << "staying is the safe answer";
  // The comparison below would also hold if both sides came out without the number, so the digit
  // is looked for on its own.
  EXPECT_NE(ask->get_text()->get_text().find('4'), std::string::npos) << ask->get_text()->get_text();
  EXPECT_EQ(ask->get_text()->get_text(), Formatter::fill("LEAVE_RUN_TEXT", engine::Value{{"wave", 4}}));
  // Staying keeps the run paused under the pause screen.
  press_key(SDLK_ESCAPE);
  EXPECT_FALSE(ask->is_visible_in_tree());
  EXPECT_TRUE(pause->is_visible_in_tree());
  EXPECT_TRUE(tree.is_paused());
  EXPECT_EQ(tree.get_current_scene()->get_name(), "main");
}

// A run stops as if the player pressed pause when the window loses the focus (an
// injected window event, as a hidden browser tab or an app sent to the background
// sends it), when the player's joypad goes away, or on the back key; nothing else
// opens or changes.
TEST_F(PausePopupTest, LosingTheFocusOrThePlayersJoypadPausesTheRun) {
  // Each row gives a cause and whether it must pause the run. The rows that must not pause guard
  // against reacting to any window or joypad event at all.
  const struct {
    const char* what;
    std::function<void()> cause;
    bool pauses;
  } cases[] = {
      {"focus lost", [this] { input.push_event(engine::InputEvent::window_focus(false)); }, true},
      {"focus back", [this] { input.push_event(engine::InputEvent::window_focus(true)); }, false},
      {"the back key of phones and browsers",
       [this] {
         input.push_event(engine::InputEvent::key(SDLK_AC_BACK, true));
         input.push_event(engine::InputEvent::key(SDLK_AC_BACK, false));
       },
       true},
      {"the player's joypad gone", [this] { platform.joypad_connection_changed.emit(1, false); }, true},
      {"another joypad gone", [this] { platform.joypad_connection_changed.emit(0, false); }, false},
      {"focus lost after the mage died",
       [this] {
         // The death is announced before the focus is lost, so the HUD already knows of it when
         // the window event arrives.
         global().player_deaded.emit();
         input.push_event(engine::InputEvent::window_focus(false));
       },
       false},
  };
  for (const auto& c : cases) {
    start_run();
    // Device 1 is made the player's in each new run, so losing 1 must pause and losing 0 must not.
    global().session.controller_device = 1;
    c.cause();
    step(2);
    auto* pause = screen<PausePopup>("pause_popup");
    EXPECT_EQ(pause->is_visible_in_tree(), c.pauses) << c.what;
    EXPECT_EQ(tree.is_paused(), c.pauses) << c.what;
    // The count catches any other screen opening along with the pause screen, or opening where
    // nothing should.
    EXPECT_EQ(gui->get_open_popups().size(), c.pauses ? 1u : 0u) << c.what;
    // The tree outlives the run's scene, so its pause is ended here before the next case starts.
    if (c.pauses) pause->_on_resume_button_pressed();
    step();
  }
  // Over the open pause screen a lost focus changes nothing.
  start_run();
  PausePopup* pause = open_pause();
  // Button 2 is not where the focus starts, so a screen opened anew would give itself away by
  // moving the focus to button 0.
  BookButton* focused = pause->get_button(2);
  focused->grab_focus();
  input.push_event(engine::InputEvent::window_focus(false));
  step(2);
  EXPECT_TRUE(pause->is_visible_in_tree());
  EXPECT_EQ(gui->get_open_popups().size(), 1u);
  EXPECT_EQ(gui->get_focus_owner(), focused);
}

}  // namespace
}  // namespace game::test
