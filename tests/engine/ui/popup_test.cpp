#include "engine/ui/popup.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/option_button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

// A button at the top-left of the screen and a 100x60 popup with two buttons,
// opened centred over it (at 190,105).
struct PopupScene : UiFixture {
  Button* below;
  Popup* popup;
  Button* first;
  Button* second;
  int below_presses = 0;
  int hides = 0;

  PopupScene() {
    below = add(std::make_unique<Button>("below", "Below"));
    below->set_size({480, 270});  // under the whole popup
    below->pressed.connect([this] { ++below_presses; });
    popup = add(std::make_unique<Popup>("popup"));
    popup->popup_hide.connect([this] { ++hides; });
    auto* box = popup->add_child(std::make_unique<VBoxContainer>());
    box->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    first = box->add_child(std::make_unique<Button>("first"));
    second = box->add_child(std::make_unique<Button>("second"));
    first->custom_minimum_size = {100, 28};
    second->custom_minimum_size = {100, 28};
    layout();
  }
};

TEST(Popup, OpensCentredAtItsMinimumSize) {
  PopupScene s;
  s.popup->popup_centered();
  EXPECT_EQ(s.popup->get_global_rect(), (Rect2{190, 105, 100, 60}));
  EXPECT_TRUE(s.popup->is_open());
  EXPECT_EQ(s.gui->get_top_modal_popup(), s.popup);
  // At a position near the edge it moves in to stay on the screen.
  s.popup->hide();
  s.popup->popup_at({450, 250});
  EXPECT_EQ(s.popup->get_global_rect(), (Rect2{380, 210, 100, 60}));
  // A size wider than the screen is cut to it.
  s.popup->hide();
  s.popup->popup_centered({600, 60});
  EXPECT_EQ(s.popup->get_global_rect(), (Rect2{0, 105, 480, 60}));
}

TEST(Popup, ModalPopupKeepsClicksFromControlsBelow) {
  PopupScene s;
  s.popup->popup_centered();
  int first_presses = 0;
  s.first->pressed.connect([&] { ++first_presses; });

  EXPECT_TRUE(s.click({20, 20}));  // outside the popup: used up, reaches nothing
  EXPECT_EQ(s.below_presses, 0);
  EXPECT_TRUE(s.popup->is_open());
  EXPECT_EQ(s.gui->control_at({20, 20}), nullptr);

  EXPECT_TRUE(s.click({200, 110}));
  EXPECT_EQ(first_presses, 1);

  s.popup->hide();
  EXPECT_EQ(s.hides, 1);
  s.click({20, 20});
  EXPECT_EQ(s.below_presses, 1);
}

TEST(Popup, OutsidePressClosesWhenAskedAndNonModalLetsItThrough) {
  struct Case {
    const char* name;
    bool modal;
    bool hide_on_outside_press;
    bool open_after;
    int below_presses;
  };
  const Case cases[] = {
      {"modal stays", true, false, true, 0},
      {"modal closes, press used up", true, true, false, 0},
      {"non-modal stays, press goes through", false, false, true, 1},
      {"non-modal closes, press goes through", false, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupScene s;
    s.popup->modal = c.modal;
    s.popup->hide_on_outside_press = c.hide_on_outside_press;
    s.popup->popup_centered();
    s.click({20, 20});
    EXPECT_EQ(s.popup->is_open(), c.open_after);
    EXPECT_EQ(s.below_presses, c.below_presses);
  }
}

TEST(Popup, KeysStayInsideAndCancelClosesAndGivesTheFocusBack) {
  PopupScene s;
  s.below->grab_focus();
  s.popup->popup_centered();
  s.first->grab_focus();
  s.action(UiAction::FOCUS_NEXT);
  EXPECT_TRUE(s.second->has_focus());
  s.action(UiAction::FOCUS_NEXT);
  EXPECT_TRUE(s.first->has_focus());  // wrapped inside the popup
  s.action(UiAction::UP);
  EXPECT_TRUE(s.first->has_focus());

  EXPECT_TRUE(s.action(UiAction::CANCEL));
  EXPECT_FALSE(s.popup->is_open());
  EXPECT_EQ(s.hides, 1);
  EXPECT_TRUE(s.below->has_focus());

  s.popup->hide_on_cancel = false;
  s.popup->popup_centered();
  EXPECT_FALSE(s.action(UiAction::CANCEL));
  EXPECT_TRUE(s.popup->is_open());
}

TEST(Popup, ArrowsFocusTheModalPopupWhenNothingHasTheFocus) {
  PopupScene s;
  s.popup->popup_centered();
  EXPECT_TRUE(s.action(UiAction::DOWN));
  EXPECT_TRUE(s.first->has_focus());
}

TEST(Popup, PlainShowOpensAndHidingTheParentCloses) {
  PopupScene s;
  s.popup->show();
  s.layout();
  EXPECT_EQ(s.gui->get_top_popup(), s.popup);
  s.first->grab_focus();
  s.root->visible = false;  // a plain write: noticed by the next layout
  s.layout();
  EXPECT_FALSE(s.first->has_focus());
  EXPECT_EQ(s.gui->get_top_popup(), nullptr);
}

// A new screen size (the window turned portrait) comes as an input event, like the
// player's: within the frame the anchored controls follow, a centred popup is centred
// again, one placed at a point stays on the screen, a drop-down list closes (its
// button has moved) and the focus stays where it was.
TEST(Popup, FollowsTheScreenThroughAResizeEvent) {
  PopupScene s;
  Input input;
  s.gui->attach_input(input);
  input.attach(s.tree);
  auto* options = s.add(std::make_unique<OptionButton>("options"));
  options->add_item("one");
  options->set_anchors_and_offsets_preset(LayoutPreset::BOTTOM_RIGHT);
  s.popup->popup_centered();
  s.second->grab_focus();
  options->press();
  ASSERT_TRUE(options->get_popup().is_open());

  input.push_event(InputEvent::screen_resize({270, 480}));
  s.tree.step(1.0 / 60.0);
  EXPECT_EQ(s.gui->get_screen_size(), Vec2(270, 480));
  EXPECT_EQ(s.root->get_size(), Vec2(270, 480));
  EXPECT_EQ(s.popup->get_global_rect(), (Rect2{85, 210, 100, 60}));
  EXPECT_FALSE(options->get_popup().is_open());
  EXPECT_EQ(s.gui->get_focus_owner(), s.second);

  s.popup->hide();
  s.popup->popup_at({400, 10});
  input.push_event(InputEvent::screen_resize({480, 270}));
  s.tree.step(1.0 / 60.0);
  EXPECT_EQ(s.popup->get_global_rect(), (Rect2{380, 10, 100, 60}));
  EXPECT_EQ(options->get_global_rect().end(), Vec2(480, 270));
}

}  // namespace
}  // namespace engine::ui
