/*
 * Checks how a slider turns what is asked of it into a value, and how it tells of the change. The
 * rounding cases set values directly on a bare HSlider; the input case sends presses, motion,
 * actions and the wheel through a UiFixture's Gui and collects what value_changed reports.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

TEST(Slider, RoundsToTheStepCountedFromTheMinimum) {
  struct Case {
    double min, max, step, asked, expected;
  };
  // Steps count from min: in 1..10 by 3, asking 6 is 5 above the minimum, nearest to two steps, so
  // 7. The maximum can be reached off the grid (10 in 0..10 by 4), and a step of 0 rounds nothing.
  const Case cases[] = {
      {0, 10, 0.5, 3.2, 3.0}, {0, 10, 0.5, 3.3, 3.5}, {0, 10, 0.5, -1, 0},       {0, 10, 0.5, 12, 10},
      {-40, 0, 5, -12, -10},  {-40, 0, 5, -13, -15},  {1, 10, 3, 5, 4},          {1, 10, 3, 6, 7},
      {0, 10, 4, 9, 8},       {0, 10, 4, 10, 10},     {0, 1, 0, 0.3141, 0.3141},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.min << ".." << c.max << " step " << c.step << " asked " << c.asked);
    HSlider s;
    s.set_min(c.min);
    s.set_max(c.max);
    s.set_step(c.step);
    s.set_value(c.asked);
    EXPECT_DOUBLE_EQ(s.get_value(), c.expected);
  }
}

TEST(Slider, TellsEachChangeOnceWhetherDraggedOrKeyed) {
  UiFixture f;
  auto* s = f.add(std::make_unique<HSlider>());
  s->set_min(-40);
  s->set_max(0);
  s->set_step(5);
  s->set_position({0, 0});
  s->set_size({105, 10});  // 100 pixels of travel for the 5-pixel grabber
  std::vector<double> changes;
  // Connected after the range is set, so the list holds only changes made by input.
  s->value_changed.connect([&](double v) { changes.push_back(v); });

  f.gui->input(UiEvent::mouse_button({52.5f, 5}, true));  // the middle: -20
  // 40 units over 100 pixels make half a pixel 0.2 of a unit, which rounds back to -20 and must
  // not be told again.
  f.gui->input(UiEvent::mouse_motion({53, 5}));           // still -20
  f.gui->input(UiEvent::mouse_motion({300, 5}));          // past the end: 0
  f.gui->input(UiEvent::mouse_button({300, 5}, false));
  ASSERT_TRUE(s->has_focus());
  f.action(UiAction::LEFT);
  f.action(UiAction::RIGHT);
  f.action(UiAction::RIGHT);  // already at the maximum
  f.gui->input(UiEvent::mouse_wheel({50, 5}, {0, -1}));
  EXPECT_EQ(changes, (std::vector<double>{-20, 0, -5, 0, -5}));

  // Up and down are not the slider's: they move the focus on.
  EXPECT_TRUE(f.action(UiAction::DOWN));
  EXPECT_DOUBLE_EQ(s->get_value(), -5);
}

}  // namespace
}  // namespace engine::ui
