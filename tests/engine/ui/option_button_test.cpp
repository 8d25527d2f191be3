/*
 * Checks a drop-down button's list by keyboard and by pointer: opening, highlighting, picking and
 * closing without a pick. The fixture records item_selected, so the tests can tell a user's pick
 * from a selection made by code. While the list is open, actions move its highlight, and the
 * selection changes only when an item is accepted or clicked.
 */
#include "engine/ui/option_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

struct Dropdown : UiFixture {
  OptionButton* options;
  std::vector<int> picks;

  Dropdown() {
    options = add(std::make_unique<OptionButton>("language"));
    for (const char* item : {"ENGLISH", "DEUTSCH", "ESPAÑOL"}) options->add_item(item);
    options->set_position({10, 10});
    // Connected after the items are added, so picks holds only what a test does later.
    options->item_selected.connect([this](int i) { picks.push_back(i); });
    layout();
  }
};

TEST(OptionButton, SelectsByKeyboard) {
  Dropdown d;
  EXPECT_EQ(d.options->get_selected(), 0);
  d.options->grab_focus();

  struct Step {
    UiAction action;
    bool open_after;
    int highlighted;  // while open
    int selected;
  };
  // The list opens with the selected item highlighted, 0 at first and 2 after the pick. Down from
  // 2 wraps to 0 and up wraps back to 2; cancel closes it and keeps the selection.
  const Step steps[] = {
      {UiAction::ACCEPT, true, 0, 0},   {UiAction::DOWN, true, 1, 0},     {UiAction::DOWN, true, 2, 0},
      {UiAction::ACCEPT, false, -1, 2}, {UiAction::ACCEPT, true, 2, 2},   {UiAction::DOWN, true, 0, 2},
      {UiAction::UP, true, 2, 2},       {UiAction::CANCEL, false, -1, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "step " << (&s - steps));
    d.action(s.action);
    EXPECT_EQ(d.options->get_popup().is_open(), s.open_after);
    // A closed list has no highlight to compare, so the -1 entries are not read.
    if (s.open_after) {
      EXPECT_EQ(d.options->get_popup().get_highlighted(), s.highlighted);
    }
    EXPECT_EQ(d.options->get_selected(), s.selected);
  }
  EXPECT_EQ(d.picks, std::vector<int>{2});
  EXPECT_EQ(d.options->get_text(), "ESPAÑOL");
  EXPECT_TRUE(d.options->has_focus());  // back on the button once the list closed
}

TEST(OptionButton, SelectsByPointerAndAClickOutsideClosesWithoutPicking) {
  Dropdown d;
  const Rect2 button = d.options->get_global_rect();
  d.click(button.center());
  PopupMenu& menu = d.options->get_popup();
  ASSERT_TRUE(menu.is_open());
  EXPECT_GE(menu.get_global_rect().position.y, button.end().y);  // opens below
  // item_rect is relative to the menu, so the menu's global position is added to get a point on
  // the screen.
  d.click(menu.get_global_position() + menu.item_rect(1).center());
  EXPECT_EQ(d.picks, std::vector<int>{1});
  EXPECT_FALSE(menu.is_open());

  d.click(button.center());
  // The click that closes the list is used up by the interface, hence true.
  EXPECT_TRUE(d.click({400, 250}));
  EXPECT_FALSE(menu.is_open());
  EXPECT_EQ(d.picks, std::vector<int>{1});
  // Code selects without the signal.
  d.options->select(0);
  EXPECT_EQ(d.options->get_text(), "ENGLISH");
  EXPECT_EQ(d.picks, std::vector<int>{1});
}

}  // namespace
}  // namespace engine::ui
