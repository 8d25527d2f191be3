/*
 * Checks which control receives pointer, key, joypad and touch events, and which events are passed
 * on to the game. Some tests feed the Gui directly and read its return value or a log of the
 * controls reached. The others push raw events through an Input attached to the scene tree, run a
 * frame, and then look at button presses, the focus and the events that came out unhandled. In
 * that second path the input map needs its interface actions before keys and joypad events can
 * drive the focus.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

// Logs the name of each control that an event reaches.
struct Logged : Control {
  // Borrowed and shared by the controls of one test, so the order of the letters is the order in
  // which the controls were reached.
  std::string* log;
  bool accepts = false;
  Logged(const char* name, std::string* l, MouseFilter filter) : Control(name), log(l) {
    mouse_filter = filter;
    // The same rect at the origin for each control makes them overlap, so the hit order decides
    // who is reached.
    set_size({100, 100});
  }
  void _gui_input(const UiEvent& e) override {
    // Releases and motion are left out, so a whole click adds one letter rather than two.
    if (e.type != UiEvent::Type::POINTER_BUTTON || !e.pressed) return;
    *log += get_name();
    if (accepts) accept_event();
  }
};

TEST(GuiRouting, MouseFiltersDecideWhoGetsAPressAndWhetherTheGameDoes) {
  struct Case {
    const char* name;
    MouseFilter parent;
    MouseFilter child;
    bool child_accepts;
    const char* reached;
    bool handled;
  };
  using M = MouseFilter;
  // With PASS the child is logged first and the parent after it, giving "cp", unless the child
  // accepts the event. When parent and child both pass, both see the press and it still counts as
  // unhandled.
  const Case cases[] = {
      {"stop child ends it", M::STOP, M::STOP, false, "c", true},
      {"pass child hands it up to a stop parent", M::STOP, M::PASS, false, "cp", true},
      {"pass child that accepts keeps it", M::STOP, M::PASS, true, "c", true},
      {"ignored child is not hit", M::STOP, M::IGNORE, false, "p", true},
      {"nobody stops it: the game gets it", M::PASS, M::PASS, false, "cp", false},
      {"nothing hit at all", M::IGNORE, M::IGNORE, false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    std::string log;
    auto* parent = f.add(std::make_unique<Logged>("p", &log, c.parent));
    auto* child = parent->add_child(std::make_unique<Logged>("c", &log, c.child));
    child->accepts = c.child_accepts;
    const bool handled = f.gui->input(UiEvent::mouse_button({50, 50}, true));
    EXPECT_EQ(log, c.reached);
    EXPECT_EQ(handled, c.handled);
  }
}

TEST(GuiRouting, TopmostRootGetsThePointer) {
  UiFixture f;
  std::string log;
  auto* early = f.add(std::make_unique<Logged>("a", &log, MouseFilter::STOP));
  f.add(std::make_unique<Logged>("b", &log, MouseFilter::STOP));
  f.click({50, 50});
  EXPECT_EQ(log, "b");  // later in the tree: drawn on top
  // The log keeps growing through the test, so each later expectation adds one letter. A higher
  // z_index beats tree order here, and hiding that control lets the other one be hit again.
  early->z_index = 5;
  f.click({50, 50});
  EXPECT_EQ(log, "ba");
  early->visible = false;
  f.click({50, 50});
  EXPECT_EQ(log, "bab");
}

// Events pushed into the input layer: what the interface uses never reaches the game.
struct InputScene {
  Input input;  // before the Gui, which attaches to the current input
  UiFixture f;
  Button* button;
  // Types of the events that the interface left over, in order of arrival.
  std::vector<InputEventType> game;

  InputScene() {
    input.get_input_map().add_default_ui_actions();
    input.attach(f.tree);
    input.unhandled_input.connect([this](const InputEvent& e) { game.push_back(e.type); });
    button = f.add(std::make_unique<Button>("b"));
    button->set_position({10, 10});
    button->set_size({40, 12});
  }
  void push(const InputEvent& e) {
    // A frame runs after each event, so the caller can check the outcome at once. It also moves
    // time on by 1/60 s, which counts towards the joypad repeat delay.
    input.push_event(e);
    f.tree.step(1.0 / 60.0);
  }
};

TEST(GuiRouting, HandledEventsDoNotReachTheGame) {
  InputScene s;
  int presses = 0;
  s.button->pressed.connect([&] { ++presses; });
  // The button covers x 10 to 50 and y 10 to 22, so this point is inside and (300, 200) further
  // down is not.
  s.push(InputEvent::mouse_button(MOUSE_BUTTON_LEFT, true, {20, 15}));
  s.push(InputEvent::mouse_button(MOUSE_BUTTON_LEFT, false, {20, 15}));
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(s.game.empty());
  s.push(InputEvent::mouse_button(MOUSE_BUTTON_LEFT, true, {300, 200}));
  EXPECT_EQ(s.game, std::vector<InputEventType>{InputEventType::MOUSE_BUTTON});
  s.game.clear();

  s.push(InputEvent::key(SDLK_RETURN, true));  // the focused button takes Enter
  s.push(InputEvent::key(SDLK_RETURN, false));
  EXPECT_EQ(presses, 2);
  s.push(InputEvent::key(SDLK_a, true));  // a key the interface has no use for
  EXPECT_EQ(s.game, std::vector<InputEventType>{InputEventType::KEY});
}

TEST(GuiRouting, JoypadStickMovesTheFocusOncePerPushThenRepeats) {
  InputScene s;
  s.f.tree.set_paused(true);  // screens open over a paused game
  auto* grid = s.f.add(std::make_unique<GridContainer>());
  grid->columns = 1;
  grid->set_position({100, 0});
  std::vector<Button*> column;
  for (int i = 0; i < 4; ++i) {
    column.push_back(grid->add_child(std::make_unique<Button>()));
    column.back()->custom_minimum_size = {20, 10};
  }
  s.f.layout();
  column[0]->grab_focus();
  // The first value, 0.6, already counts as a push, and the larger ones continue it, so the focus
  // moves once. These three frames and the 22 below make 25, about 0.417 s: just past the delay.
  for (float v : {0.6f, 0.7f, 0.9f}) s.push(InputEvent::joypad_motion(0, JOY_AXIS_LEFT_Y, v));
  EXPECT_TRUE(column[1]->has_focus());
  // Held past the repeat delay (0.4 s from the push): one more step.
  for (int i = 0; i < 22; ++i) s.f.tree.step(1.0 / 60.0);
  EXPECT_TRUE(column[2]->has_focus());
  // Centring the stick ends the repeat; a full second of frames then moves nothing.
  s.push(InputEvent::joypad_motion(0, JOY_AXIS_LEFT_Y, 0.0f));
  for (int i = 0; i < 60; ++i) s.f.tree.step(1.0 / 60.0);
  EXPECT_TRUE(column[2]->has_focus());
  // Swung straight from down to up: up is pressed, down let go.
  s.push(InputEvent::joypad_motion(0, JOY_AXIS_LEFT_Y, 0.9f));
  s.push(InputEvent::joypad_motion(0, JOY_AXIS_LEFT_Y, -0.9f));
  // Down moved the focus from 2 to 3 and up brought it back to 2.
  EXPECT_TRUE(column[2]->has_focus());
  s.push(InputEvent::joypad_motion(0, JOY_AXIS_LEFT_Y, 0.0f));
  s.push(InputEvent::joypad_button(0, JOY_BUTTON_DPAD_UP, true));
  s.push(InputEvent::joypad_button(0, JOY_BUTTON_DPAD_UP, false));
  EXPECT_TRUE(column[1]->has_focus());
}

TEST(GuiRouting, TouchPressesWithoutLeavingAHover) {
  InputScene s;
  int presses = 0;
  s.button->pressed.connect([&] { ++presses; });
  for (bool down : {true, false}) {
    InputEvent e = InputEvent::mouse_button(MOUSE_BUTTON_LEFT, down, {20, 15});
    e.emulated = true;  // the platform's mouse made from a finger
    s.push(e);
  }
  EXPECT_EQ(presses, 1);
  // The press went through the button, yet once the finger is up no control may remain hovered.
  EXPECT_EQ(s.f.gui->get_hovered(), nullptr);
  EXPECT_TRUE(s.game.empty());
}

TEST(GuiRouting, HigherCanvasLayersAreHitFirstThroughTheirTransform) {
  UiFixture f;
  std::string log;
  auto* front = f.tree.get_root()->add_child(std::make_unique<CanvasLayer>("front", 5));
  front->offset = {100, 0};
  auto* back = f.tree.get_root()->add_child(std::make_unique<CanvasLayer>("back", 2));
  front->add_child(std::make_unique<Logged>("f", &log, MouseFilter::STOP));  // at 100..200 on screen
  // Later in the tree and under the front one, but in a lower layer.
  back->add_child(std::make_unique<Logged>("b", &log, MouseFilter::STOP))->set_size({300, 100});
  // Both layers cover x = 150. Less the offset of 100 it is 50 in the front layer's own space,
  // inside its control, so "f" is logged.
  f.click({150, 50});
  // Left of the shifted front control, so the back one gets it. Were the offset ignored, the front
  // control would span 0 to 100 and take this click as well.
  f.click({50, 50});
  EXPECT_EQ(log, "fb");
}

}  // namespace
}  // namespace engine::ui
