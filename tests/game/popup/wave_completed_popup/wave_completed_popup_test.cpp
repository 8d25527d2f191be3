#include "src/popup/wave_completed_popup/wave_completed_popup.h"

#include <gtest/gtest.h>

#include "engine/i18n/translation.h"
#include "tests/game/popup/pause_popup/popup_fixture.h"

namespace game::test {
namespace {

class WaveCompletedPopupTest : public PopupFixture {};

TEST_F(WaveCompletedPopupTest, SlidesInShowsTheWavesClearedAndLeavesWithoutPausing) {
  start_run();
  auto* banner = screen<WaveCompletedPopup>("wave_completed_popup");
  ASSERT_NE(banner, nullptr);
  // The hub's signal after the first wave is cleared gives 1.
  global().mob_wave_completed.emit(1);
  EXPECT_TRUE(banner->is_visible_in_tree());
  EXPECT_FALSE(tree.is_paused());
  EXPECT_EQ(banner->get_label()->get_text(), "Wave 1 completed!");
  EXPECT_EQ(banner->get_shift(), WaveCompletedPopup::SLIDE);

  const auto seconds = [&](double s) { step(int(s * 60.0 + 0.5)); };
  seconds(0.2);
  EXPECT_GT(banner->get_shift(), 0.0f);
  EXPECT_LT(banner->get_shift(), WaveCompletedPopup::SLIDE);
  seconds(0.25);
  EXPECT_EQ(banner->get_shift(), 0.0f);
  // Shown from its start until 3 s, then out in 0.4 s, hidden 0.5 s after.
  seconds(2.5);
  EXPECT_EQ(banner->get_shift(), 0.0f);
  seconds(0.5);
  EXPECT_GT(banner->get_shift(), 0.0f);
  seconds(0.25);
  EXPECT_EQ(banner->get_shift(), WaveCompletedPopup::SLIDE);
  EXPECT_TRUE(banner->is_visible_in_tree());
  seconds(0.3);
  EXPECT_FALSE(banner->is_visible_in_tree());
}

}  // namespace
}  // namespace game::test
