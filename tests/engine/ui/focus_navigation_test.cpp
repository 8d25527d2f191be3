/*
 * Checks where the keyboard focus goes for directional and next/previous actions, and whether the
 * interface claims the action. Most of it runs on a laid-out grid of nine buttons: a case adjusts
 * the grid, focuses one button, sends one action and looks at which button has the focus. The
 * other tests cover geometry outside a grid, the signal for a changed focus owner, and arrows that
 * are left unhandled. Directional moves depend on the controls' rects, so the layout has to run
 * before an action is sent.
 */
#include "engine/ui/focus_navigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

// A 3x3 grid of buttons, 20x10 each, 4 pixels apart.
struct ButtonGrid : UiFixture {
  GridContainer* grid;
  // Indexed by row, then column. The constructor adds the buttons row by row, so tree order runs
  // along each row and then down to the next.
  Button* cell[3][3];

  explicit ButtonGrid(bool wrap) {
    grid = add(std::make_unique<GridContainer>("grid"));
    grid->columns = 3;
    grid->focus_wrap = wrap;
    grid->set_position({100, 100});
    for (auto& row : cell) {
      for (Button*& b : row) {
        b = grid->add_child(std::make_unique<Button>());
        b->custom_minimum_size = {20, 10};
      }
    }
    // Gives the cells their rects. The column pitch is 20 + 4 = 24 pixels and the row pitch 10 + 4
    // = 14.
    layout();
  }
};

struct Cell {
  int row, col;
};

struct NavCase {
  const char* name;
  bool wrap;
  Cell from;
  UiAction action;
  Cell expected;
  // Runs on the finished grid before the starting button takes the focus; left empty, the grid is
  // used as built.
  std::function<void(ButtonGrid&)> setup = {};
};

TEST(FocusNavigation, MovesThroughAGridOfButtons) {
  using A = UiAction;
  const std::vector<NavCase> cases = {
      {"right to the next cell", false, {0, 0}, A::RIGHT, {0, 1}},
      {"left", false, {1, 1}, A::LEFT, {1, 0}},
      {"down to the cell below", false, {0, 0}, A::DOWN, {1, 0}},
      {"up", false, {1, 1}, A::UP, {0, 1}},
      {"right at the edge stays", false, {0, 2}, A::RIGHT, {0, 2}},
      {"down at the edge stays", false, {2, 1}, A::DOWN, {2, 1}},
      {"right at the edge wraps along the row", true, {0, 2}, A::RIGHT, {0, 0}},
      {"left at the edge wraps along the row", true, {1, 0}, A::LEFT, {1, 2}},
      {"down at the edge wraps up the column", true, {2, 1}, A::DOWN, {0, 1}},
      {"up at the edge wraps down the column", true, {0, 0}, A::UP, {2, 0}},
      {"next in tree order", false, {0, 2}, A::FOCUS_NEXT, {1, 0}},
      {"next wraps to the first", false, {2, 2}, A::FOCUS_NEXT, {0, 0}},
      {"previous wraps to the last", false, {0, 0}, A::FOCUS_PREV, {2, 2}},
      {"explicit neighbour wins",
       false,
       {0, 0},
       A::RIGHT,
       {2, 2},
       [](ButtonGrid& g) { g.cell[0][0]->set_focus_neighbour(SIDE_RIGHT, g.cell[2][2]); }},
      {"explicit next wins",
       false,
       {0, 0},
       A::FOCUS_NEXT,
       {1, 1},
       [](ButtonGrid& g) { g.cell[0][0]->set_focus_next(g.cell[1][1]); }},
      {"a disabled button is passed over",
       false,
       {0, 0},
       A::RIGHT,
       {0, 2},
       [](ButtonGrid& g) { g.cell[0][1]->set_disabled(true); }},
      {"a button that refuses the focus is passed over",
       false,
       {0, 0},
       A::DOWN,
       {2, 0},
       [](ButtonGrid& g) { g.cell[1][0]->focus_mode = FocusMode::NONE; }},
      {"tab skips disabled buttons",
       false,
       {0, 0},
       A::FOCUS_NEXT,
       {0, 2},
       [](ButtonGrid& g) { g.cell[0][1]->set_disabled(true); }},
      {"an explicit neighbour that can't take the focus hands the move on",
       false,
       {0, 0},
       A::RIGHT,
       {1, 2},
       [](ButtonGrid& g) {
         // Without the explicit neighbour the move would end at (0, 1). The neighbour (1, 1) is
         // disabled, so the search goes on to the right from there and ends at (1, 2).
         g.cell[0][0]->set_focus_neighbour(SIDE_RIGHT, g.cell[1][1]);
         g.cell[1][1]->set_disabled(true);
       }},
  };
  for (const NavCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new grid for each case keeps disabled buttons and explicit neighbours from leaking into
    // the next one.
    ButtonGrid g(c.wrap);
    if (c.setup) c.setup(g);
    g.cell[c.from.row][c.from.col]->grab_focus();
    // Checked before the action, because in the cases that stay put a wrong start would otherwise
    // look like a wrong move.
    ASSERT_TRUE(g.cell[c.from.row][c.from.col]->has_focus());
    EXPECT_TRUE(g.action(c.action));  // navigation is the interface's, moved or not
    EXPECT_TRUE(g.cell[c.expected.row][c.expected.col]->has_focus());
  }
}

TEST(FocusNavigation, PrefersControlsLinedUpOverNearerOnesAside) {
  UiFixture f;
  auto* from = f.add(std::make_unique<Button>("from"));
  auto* aside = f.add(std::make_unique<Button>("aside"));
  auto* ahead = f.add(std::make_unique<Button>("ahead"));
  // "aside" begins only 10 pixels right of "from", but its rows 115 to 125 miss the rows 100 to
  // 110. "ahead" is 130 pixels away, yet its rows 102 to 112 overlap them, so it wins. On the way
  // back "aside" is again the nearer one and again out of line.
  for (auto [b, rect] : {std::pair{from, Rect2{0, 100, 20, 10}}, std::pair{aside, Rect2{30, 115, 20, 10}},
                         std::pair{ahead, Rect2{150, 102, 20, 10}}}) {
    b->set_position(rect.position);
    b->set_size(rect.size);
  }
  f.layout();
  from->grab_focus();
  f.action(UiAction::RIGHT);
  EXPECT_TRUE(ahead->has_focus());
  f.action(UiAction::LEFT);
  EXPECT_TRUE(from->has_focus());
}

TEST(FocusNavigation, OwnerChangesAreSignalledOnceEach) {
  // Declared first: the grid's teardown still signals a change of focus owner.
  std::vector<Control*> owners;
  ButtonGrid g(false);
  // Connected before the first grab, so that change is recorded too.
  g.gui->focus_owner_changed.connect([&](Control* c) { owners.push_back(c); });
  g.cell[0][0]->grab_focus();
  g.action(UiAction::RIGHT);
  g.action(UiAction::RIGHT);
  g.action(UiAction::RIGHT);  // at the edge: no change, no signal
  // One grab and two real moves give three entries; the third action adds none.
  EXPECT_EQ(owners, (std::vector<Control*>{g.cell[0][0], g.cell[0][1], g.cell[0][2]}));
}

TEST(FocusNavigation, ArrowsWithoutAFocusOwnerAreLeftToTheGame) {
  ButtonGrid g(false);
  EXPECT_FALSE(g.action(UiAction::RIGHT));
  // A button focused by a click only (a HUD button) does not take the arrows either.
  g.cell[0][0]->focus_mode = FocusMode::CLICK;
  // In CLICK mode a pointer press still gives the focus, which sets up a focus owner that the
  // arrows must leave alone.
  g.click(g.cell[0][0]->get_global_rect().center());
  ASSERT_TRUE(g.cell[0][0]->has_focus());
  EXPECT_FALSE(g.action(UiAction::RIGHT));
  EXPECT_TRUE(g.cell[0][0]->has_focus());
}

}  // namespace
}  // namespace engine::ui
