/*
 * Checks how buttons turn pointer events and interface actions into signals. A test places buttons
 * in a fixture, feeds events to its gui and compares the letters a recorder has collected, so one
 * string shows both which signals fired and in what order. The cases cover firing on release or on
 * press, toggling with and without a group, disabling, and hover.
 */
#include "engine/ui/base_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

// Records a button's signals as a string: d(own) u(p) p(ressed) t/f (toggled).
struct Recorder {
  std::string log;
  // The handlers capture this, so a recorder has to stay where it was built and be alive whenever
  // the button signals.
  explicit Recorder(BaseButton& b) {
    b.button_down.connect([this] { log += 'd'; });
    b.button_up.connect([this] { log += 'u'; });
    b.pressed.connect([this] { log += 'p'; });
    b.toggled.connect([this](bool on) { log += on ? 't' : 'f'; });
  }
};

// The fixture takes over the button, and the returned pointer is only for use while the fixture
// lives. Placed at {10, 10}, a button spans x 10 to 50 and y 10 to 22, so {20, 15} hits it and
// {200, 200} does not.
Button* make_button(UiFixture& f, Vec2 at, const char* name = "b") {
  auto* b = f.add(std::make_unique<Button>(name));
  b->set_position(at);
  b->set_size({40, 12});
  return b;
}

TEST(BaseButton, FiresOnReleaseOverItAndByAccept) {
  UiFixture f;
  Button* b = make_button(f, {10, 10});
  Recorder r(*b);
  EXPECT_TRUE(f.click({20, 15}));
  // The press fires before button_up, so handlers of pressed run first.
  EXPECT_EQ(r.log, "dpu");
  EXPECT_TRUE(b->has_focus());  // a click focuses
  // Pressed over it, released elsewhere: no fire.
  f.gui->input(UiEvent::mouse_button({20, 15}, true));
  f.gui->input(UiEvent::mouse_motion({200, 200}));
  // Leaving the button is enough to clear the pressed state, although the mouse button is still
  // held.
  EXPECT_FALSE(b->is_pressed());
  f.gui->input(UiEvent::mouse_button({200, 200}, false));
  EXPECT_EQ(r.log, "dpudu");
  r.log.clear();
  EXPECT_TRUE(f.action(UiAction::ACCEPT));
  EXPECT_EQ(r.log, "dpu");
}

TEST(BaseButton, PressModeFiresWhenThePressBegins) {
  UiFixture f;
  Button* b = make_button(f, {10, 10});
  b->action_mode = BaseButton::ActionMode::PRESS;
  Recorder r(*b);
  f.gui->input(UiEvent::mouse_button({20, 15}, true));
  EXPECT_EQ(r.log, "dp");
  // The press has already fired, so a release elsewhere adds only the up.
  f.gui->input(UiEvent::mouse_button({200, 200}, false));
  EXPECT_EQ(r.log, "dpu");
}

TEST(BaseButton, ToggleInAGroupIgnoresAPressWhenAlreadyOn) {
  UiFixture f;
  auto group = std::make_shared<ButtonGroup>();
  std::vector<Button*> buttons;
  for (int i = 0; i < 3; ++i) {
    // The buttons start at y 10, 30 and 50 and are 12 high, so the later click at {20, 35} lands
    // on the second.
    Button* b = make_button(f, {10, 10.0f + 20.0f * float(i)});
    b->toggle_mode = true;
    b->set_button_group(group);
    buttons.push_back(b);
  }
  Recorder r0(*buttons[0]), r1(*buttons[1]);
  f.click({20, 15});
  EXPECT_TRUE(buttons[0]->is_pressed());
  // The new toggle state is announced before pressed.
  EXPECT_EQ(r0.log, "dtpu");

  struct Case {
    const char* name;
    std::function<void()> press;
  };
  const std::vector<Case> again = {
      {"click",
       [&] {
         f.click({20, 15});
       }},
      {"accept", [&] { f.action(UiAction::ACCEPT); }},
      {"press()", [&] { buttons[0]->press(); }},
  };
  for (const Case& c : again) {
    SCOPED_TRACE(c.name);
    r0.log.clear();
    c.press();
    EXPECT_TRUE(buttons[0]->is_pressed());
    // Even down and up are missing when the button that is already on is pressed again.
    EXPECT_EQ(r0.log, "");
  }

  f.click({20, 35});
  EXPECT_EQ(group->get_pressed_button(), buttons[1]);
  EXPECT_FALSE(buttons[0]->is_pressed());
  // A button switched off by its group reports only the toggle, as it was not pressed itself.
  EXPECT_EQ(r0.log, "f");
  EXPECT_EQ(r1.log, "dtpu");
}

TEST(BaseButton, ToggleWithoutAGroupFlipsEachPress) {
  UiFixture f;
  Button* b = make_button(f, {10, 10});
  b->toggle_mode = true;
  Recorder r(*b);
  f.click({20, 15});
  f.click({20, 15});
  EXPECT_FALSE(b->is_pressed());
  // The first click switches it on, dtpu, and the second off, dfpu.
  EXPECT_EQ(r.log, "dtpudfpu");
}

TEST(BaseButton, DisabledIgnoresPressesAndRefusesFocus) {
  UiFixture f;
  Button* other = make_button(f, {10, 40}, "other");
  Button* b = make_button(f, {10, 10});
  b->set_disabled(true);
  Recorder r(*b);
  other->grab_focus();

  // The click is the interface's (it does not reach the game) but does nothing.
  EXPECT_TRUE(f.click({20, 15}));
  b->press();
  b->grab_focus();
  EXPECT_EQ(r.log, "");
  EXPECT_FALSE(b->has_focus());
  EXPECT_TRUE(other->has_focus());
  // The disabled button lies right above the focused one. UP would move the focus there if it were
  // enabled, as the same action does at the end of the test.
  f.action(UiAction::UP);
  EXPECT_TRUE(other->has_focus());
  EXPECT_EQ(b->get_draw_mode(), BaseButton::DrawMode::DISABLED);

  b->set_disabled(false);
  f.action(UiAction::UP);
  EXPECT_TRUE(b->has_focus());
}

TEST(BaseButton, DisablingDuringAPressEndsIt) {
  UiFixture f;
  Button* b = make_button(f, {10, 10});
  Recorder r(*b);
  f.gui->input(UiEvent::mouse_button({20, 15}, true));
  EXPECT_TRUE(b->is_pressing());
  b->set_disabled(true);
  f.gui->input(UiEvent::mouse_button({20, 15}, false));
  // The press ends without firing, and disabling and release together send a single up.
  EXPECT_EQ(r.log, "du");
  EXPECT_FALSE(b->is_pressing());
}

TEST(BaseButton, HoverFollowsThePointer) {
  UiFixture f;
  Button* b = make_button(f, {10, 10});
  std::string log;
  b->mouse_entered.connect([&] { log += 'e'; });
  b->mouse_exited.connect([&] { log += 'x'; });
  f.gui->input(UiEvent::mouse_motion({20, 15}));
  EXPECT_EQ(b->get_draw_mode(), BaseButton::DrawMode::HOVER);
  // This move stays inside the button, so it must not signal a second entry.
  f.gui->input(UiEvent::mouse_motion({21, 15}));
  f.gui->input(UiEvent::mouse_motion({300, 15}));
  EXPECT_EQ(log, "ex");
  EXPECT_EQ(b->get_draw_mode(), BaseButton::DrawMode::NORMAL);
}

}  // namespace
}  // namespace engine::ui
