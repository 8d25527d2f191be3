#include "engine/ui/scroll_container.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

// A 100x50 window on a column of ten 12-pixel buttons, 4 apart: 156 pixels of content.
struct ScrollList : UiFixture {
  ScrollContainer* scroll;
  std::vector<Button*> buttons;

  ScrollList() {
    scroll = add(std::make_unique<ScrollContainer>("scroll"));
    scroll->set_position({20, 30});
    scroll->set_size({100, 50});
    auto* column = scroll->add_child(std::make_unique<VBoxContainer>());
    for (int i = 0; i < 10; ++i) {
      buttons.push_back(column->add_child(std::make_unique<Button>()));
      buttons.back()->custom_minimum_size = {0, 12};
    }
    layout();
  }
  bool shown_whole(const Control& c) const {
    const Rect2 view = scroll->get_global_rect();
    const Rect2 r = c.get_global_rect();
    return r.position.y >= view.position.y && r.end().y <= view.end().y;
  }
};

TEST(ScrollContainer, KeepsTheFocusedChildVisible) {
  ScrollList s;
  EXPECT_EQ(s.scroll->get_max_v_scroll(), 106.0f);
  s.buttons[0]->grab_focus();
  struct Step {
    UiAction action;
    int focused;
    float scroll;
  };
  // Each move scrolls the least that shows the button whole, 2 pixels from the edge.
  const Step steps[] = {
      {UiAction::DOWN, 1, 0},       {UiAction::DOWN, 2, 0},         {UiAction::DOWN, 3, 12},
      {UiAction::DOWN, 4, 28},      {UiAction::FOCUS_NEXT, 5, 44},  {UiAction::UP, 4, 44},
      {UiAction::UP, 3, 44},        {UiAction::UP, 2, 30},          {UiAction::FOCUS_PREV, 1, 14},
      {UiAction::FOCUS_PREV, 0, 0}, {UiAction::FOCUS_PREV, 9, 106},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "to " << step.focused);
    s.action(step.action);
    ASSERT_TRUE(s.buttons[size_t(step.focused)]->has_focus());
    EXPECT_EQ(s.scroll->get_v_scroll(), step.scroll);
    EXPECT_TRUE(s.shown_whole(*s.buttons[size_t(step.focused)]));
  }
}

TEST(ScrollContainer, ScrollsByWheelBarAndPageAndClipsHits) {
  ScrollList s;
  const Vec2 inside = s.scroll->get_global_position() + Vec2{40, 20};
  s.gui->input(UiEvent::mouse_wheel(inside, {0, -1}));  // the wheel passes the button under it
  EXPECT_EQ(s.scroll->get_v_scroll(), 16.0f);
  s.gui->input(UiEvent::mouse_wheel(inside, {0, -100}));
  EXPECT_EQ(s.scroll->get_v_scroll(), 106.0f);

  // A press on the bar's track above the grabber goes up a page (the view's height).
  const Rect2 bar = s.scroll->v_bar_rect();
  s.click(s.scroll->get_global_position() + Vec2{bar.center().x, 1});
  EXPECT_EQ(s.scroll->get_v_scroll(), 56.0f);

  s.buttons[4]->grab_focus();
  s.gui->input(UiEvent::key_event(0, true, uint32_t(UiAction::PAGE_DOWN)));
  EXPECT_EQ(s.scroll->get_v_scroll(), 106.0f);

  // Buttons scrolled out of the window can't be hit, above or below it.
  s.scroll->set_v_scroll(0);
  s.layout();
  const Rect2 hidden_below = s.buttons[9]->get_global_rect();
  EXPECT_EQ(s.gui->control_at(hidden_below.center()), nullptr);
  EXPECT_EQ(s.gui->control_at(s.buttons[0]->get_global_rect().center()), s.buttons[0]);
}

}  // namespace
}  // namespace engine::ui
