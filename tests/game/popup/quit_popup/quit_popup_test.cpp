/*
 * Checks the quit confirmation that a close request brings up: cancelling restores the earlier
 * pause state, confirming quits after a short delay, and a request over the pause screen quits at
 * once without the question. The test platform only counts the quit calls.
 */
#include "src/popup/quit_popup/quit_popup.h"

#include <gtest/gtest.h>

#include "src/popup/pause_popup/pause_popup.h"
#include "tests/game/popup/pause_popup/popup_fixture.h"

namespace game::test {
namespace {

class QuitPopupTest : public PopupFixture {
 protected:
  // The run must start first, because the screen is looked up inside its HUD.
  void SetUp() override {
    PopupFixture::SetUp();
    start_run();
    quit = screen<QuitPopup>("front_layer/quit_popup");
  }
  QuitPopup* quit = nullptr;
};

TEST_F(QuitPopupTest, CancelGivesBackThePauseStateItFound) {
  for (bool paused_before : {false, true}) {
    global().set_paused(paused_before);
    hud()->_on_close_requested();
    ASSERT_TRUE(quit->is_visible_in_tree());
    EXPECT_TRUE(tree.is_paused());
    quit->_on_cancel_button_pressed();
    EXPECT_FALSE(quit->is_visible_in_tree());
    EXPECT_EQ(tree.is_paused(), paused_before);
  }
  // Waits well past the delay of a confirmed quit, so a late call would be counted.
  step(30);
  EXPECT_EQ(platform.quit_calls, 0);
}

TEST_F(QuitPopupTest, ConfirmEndsTheProgramAndThePauseScreenQuitsWithoutAsking) {
  hud()->_on_close_requested();
  quit->_on_confirm_button_pressed();
  step(5);
  EXPECT_EQ(platform.quit_calls, 0);  // 0.15 s later
  step(10);
  EXPECT_EQ(platform.quit_calls, 1);
  // The counted quit ends nothing here, so the screen is put away by hand for the second half.
  quit->hide();

  hud()->_on_pause_button_pressed();
  step();
  ASSERT_TRUE(screen<PausePopup>("pause_popup")->is_visible_in_tree());
  hud()->_on_close_requested();
  EXPECT_FALSE(quit->is_visible_in_tree());
  step(15);
  EXPECT_EQ(platform.quit_calls, 2);
}

}  // namespace
}  // namespace game::test
