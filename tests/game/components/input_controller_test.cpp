// The input source tracking, the movement vector of each source and the touch joystick.

#include "src/components/input_controller/input_controller.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/render/texture_store.h"
#include "src/components/input_controller/input_icon.h"
#include "src/components/joystick/joystick_button.h"
#include "src/core/global.h"
#include "src/core/input_source.h"
#include "src/core/key_bindings.h"
#include "src/core/settings.h"
#include "tests/game/core/input_game_fixture.h"

namespace game::test {
namespace {

using engine::InputEvent;
using engine::Vec2;

// Puts one InputController into the tree for each test. The tree owns it, and `controller` only
// points at it. Events are queued first and handled by a frame, so a test reads the state left by
// the last step.
class InputControllerTest : public InputGameFixture {
 protected:
  void SetUp() override {
    InputGameFixture::SetUp();
    controller = tree.get_root()->add_child(std::make_unique<InputController>());
  }
  // Gives one event a frame of its own. Tests that need several events to arrive together push
  // them to the input themselves and step once.
  void send(const InputEvent& event) {
    input.push_event(event);
    step();
  }

  InputController* controller = nullptr;
};

void expect_near(Vec2 got, Vec2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

TEST_F(InputControllerTest, TheStickGivesEightDirections) {
  struct Case {
    Vec2 stick, expected;
  };
  // Each axis is cut off by itself, between 0.35 (off) and 0.36 (on), before the vector is made
  // unit length. The third row shows it: (0.35, 0.35) has a length of about 0.49 and still gives
  // nothing, while 0.36 on a single axis gives a full -1.
  const Case cases[] = {
      {{0.3f, 0.9f}, {0.0f, 1.0f}},
      {{0.5f, -0.5f}, {0.70711f, -0.70711f}},
      {{0.35f, 0.35f}, {0.0f, 0.0f}},
      {{-0.36f, 0.0f}, {-1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    // Both axes are sent in every row, so nothing of the row before is left on the stick.
    input.push_event(InputEvent::joypad_motion(0, engine::JOY_AXIS_LEFT_X, c.stick.x));
    send(InputEvent::joypad_motion(0, engine::JOY_AXIS_LEFT_Y, c.stick.y));
    ASSERT_EQ(input_source().source, InputSource::JOYPAD);
    expect_near(controller->get_value(), c.expected,
                "stick " + std::to_string(c.stick.x) + ", " + std::to_string(c.stick.y));
  }
}

TEST_F(InputControllerTest, KeysGiveUnitVectorsAndOppositesCancel) {
  struct Case {
    std::vector<int> held;
    Vec2 expected;
  };
  // Opposite keys cancel before the length is set: left, right and up leave (0, -1), not a slanted
  // vector. Up is negative y.
  const Case cases[] = {
      {{SDLK_RIGHT}, {1.0f, 0.0f}},
      {{SDLK_LEFT, SDLK_RIGHT}, {0.0f, 0.0f}},
      {{SDLK_LEFT, SDLK_RIGHT, SDLK_UP}, {0.0f, -1.0f}},
      {{SDLK_DOWN, SDLK_RIGHT}, {0.70711f, 0.70711f}},
  };
  for (const Case& c : cases) {
    for (int key : c.held) input.push_event(InputEvent::key(key, true));
    step();
    expect_near(controller->get_value(), c.expected, "keys " + std::to_string(c.held.size()));
    for (int key : c.held) input.push_event(InputEvent::key(key, false));
    step();
  }
}

TEST_F(InputControllerTest, TheSourceFollowsTheLastDeviceUsed) {
  std::vector<InputSource::SOURCE> announced;
  input_source().input_source_changed.connect([&](InputSource::SOURCE s) { announced.push_back(s); });
  struct Case {
    const char* what;
    InputEvent event;
    InputSource::SOURCE source;
    bool cursor_visible;
  };
  // The rows run in order on one controller, and each expects what the earlier ones left. The
  // mouse row still reads JOYPAD because of the first row. The cursor is already hidden when the
  // touch comes, so the last two rows check that it stays hidden.
  const Case cases[] = {
      {"the player's joypad", InputEvent::joypad_button(0, engine::JOY_BUTTON_A, true), InputSource::JOYPAD,
       false},
      {"the mouse shows the cursor only", InputEvent::mouse_motion({5, 5}, {1, 0}), InputSource::JOYPAD,
       true},
      {"a key", InputEvent::key(SDLK_a, true), InputSource::KEYBOARD, true},
      {"another joypad hides the cursor only", InputEvent::joypad_motion(3, 0, 0.9f), InputSource::KEYBOARD,
       false},
      {"a touch", InputEvent::screen_touch(0, true, {10, 10}), InputSource::TOUCH, false},
      {"a drag", InputEvent::screen_drag(0, {12, 10}, {2, 0}), InputSource::TOUCH, false},
  };
  for (const Case& c : cases) {
    send(c.event);
    EXPECT_EQ(input_source().source, c.source) << c.what;
    EXPECT_EQ(input.is_cursor_visible(), c.cursor_visible) << c.what;
  }
  // Six events, three signals: the signal comes with a change of source, not with each event.
  EXPECT_EQ(announced, (std::vector{InputSource::JOYPAD, InputSource::KEYBOARD, InputSource::TOUCH}));
}

TEST_F(InputControllerTest, TheDpadWalksAndTheStickWinsItsAxis) {
  // D-pad and stick are merged axis by axis, then brought to unit length. With the d-pad to the
  // left, a stick at x = 0.9 replaces it and gives (1, 0), while a stick at y = 0.9 leaves x to
  // the d-pad and gives (-0.70711, 0.70711).
  const struct {
    std::vector<int> buttons;
    Vec2 stick, expected;
  } cases[] = {
      {{engine::JOY_BUTTON_DPAD_UP}, {}, {0.0f, -1.0f}},
      {{engine::JOY_BUTTON_DPAD_RIGHT, engine::JOY_BUTTON_DPAD_DOWN}, {}, {0.70711f, 0.70711f}},
      {{engine::JOY_BUTTON_DPAD_LEFT}, {0.9f, 0.0f}, {1.0f, 0.0f}},
      {{engine::JOY_BUTTON_DPAD_LEFT}, {0.0f, 0.9f}, {-0.70711f, 0.70711f}},
  };
  for (const auto& c : cases) {
    input.push_event(InputEvent::joypad_motion(0, engine::JOY_AXIS_LEFT_X, c.stick.x));
    input.push_event(InputEvent::joypad_motion(0, engine::JOY_AXIS_LEFT_Y, c.stick.y));
    for (int button : c.buttons) input.push_event(InputEvent::joypad_button(0, button, true));
    step();
    ASSERT_EQ(input_source().source, InputSource::JOYPAD);
    expect_near(controller->get_value(), c.expected, "d-pad " + std::to_string(c.buttons.front()));
    for (int button : c.buttons) input.push_event(InputEvent::joypad_button(0, button, false));
    step();
    // With the buttons up the stick alone remains. This expectation fits rows that push at most
    // one stick axis, and only to the positive side; another kind of row needs its own value here.
    expect_near(controller->get_value(), {c.stick.x != 0.0f ? 1.0f : 0.0f, c.stick.y != 0.0f ? 1.0f : 0.0f},
                "released");
  }
}

TEST_F(InputControllerTest, DefaultBindingsReachEveryAction) {
  for (const char* action : {"move_up", "move_down", "move_left", "move_right", "cast_ultimate", "pause",
                             "ui_open_upgrade", "ui_select_next", "ui_select_prev"}) {
    // Both flags start false, so an action without bindings fails too. A binding that is not a
    // joypad one counts as a key.
    bool key = false, joypad = false;
    for (const engine::InputBinding& b : input.get_input_map().action_get_events(action)) {
      key |= !b.is_joypad();
      joypad |= b.is_joypad();
    }
    EXPECT_TRUE(key && joypad) << action;
  }
}

TEST_F(InputControllerTest, TheUltimateIconFollowsTheSource) {
  auto* icon = tree.get_root()->add_child(std::make_unique<InputIcon>());
  const auto shown = [icon] {
    const auto& texture = icon->texture_rect->texture.texture;
    return texture ? texture->path() : std::string();
  };
  EXPECT_EQ(icon->action_list.at(InputSource::KEYBOARD), engine::InputBinding::key(SDLK_SPACE));
  EXPECT_EQ(icon->action_list.at(InputSource::JOYPAD),
            engine::InputBinding::joypad_button(engine::JOY_BUTTON_A));
  EXPECT_TRUE(shown().ends_with("assets/input/32.png"));
  // The icon holds A for the joypad, not B: it changes because a joypad was used, whichever button
  // it was.
  send(InputEvent::joypad_button(0, engine::JOY_BUTTON_B, true));
  EXPECT_TRUE(shown().ends_with("assets/input/button_0.png"));
  send(InputEvent::screen_touch(0, true, {1, 1}));
  EXPECT_TRUE(shown().ends_with("assets/input/button_0.png")) << "no picture for touch: it stays";
  EXPECT_EQ(InputIcon::picture_path(InputSource::JOYPAD, engine::JOY_BUTTON_Y), "");

  // A binding without a picture is a key cap with its name, as soon as it is stored.
  settings().set_setting(key_bindings::SECTION, "cast_ultimate", "key:X, pad:y");
  // The touch above left the source at TOUCH, so a joypad event is needed to see the new pad
  // binding.
  send(InputEvent::joypad_button(0, engine::JOY_BUTTON_B, true));
  EXPECT_TRUE(icon->key_cap->visible);
  EXPECT_FALSE(icon->texture_rect->visible);
  EXPECT_EQ(icon->key_name->get_text(), "Y");
  send(InputEvent::key(SDLK_z, true));
  EXPECT_EQ(icon->key_name->get_text(), "X");
  // No event or frame follows: the change of the setting alone must redraw the icon, here for the
  // keyboard source that the Z key set.
  settings().set_setting(key_bindings::SECTION, "cast_ultimate", "key:Space");
  EXPECT_FALSE(icon->key_cap->visible);
  EXPECT_TRUE(shown().ends_with("assets/input/32.png"));
}

TEST_F(InputControllerTest, TheFirstTouchBringsTheJoystick) {
  EXPECT_FALSE(controller->joystick_button.get());
  platform.touchscreen_changed.emit(true);
  EXPECT_TRUE(global().has_touchscreen);
  JoystickButton* joystick = controller->joystick_button.get();
  ASSERT_NE(joystick, nullptr);
  platform.touchscreen_changed.emit(false);
  platform.touchscreen_changed.emit(true);
  EXPECT_EQ(controller->joystick_button.get(), joystick) << "one joystick, kept while keys are used";
}

class JoystickTest : public InputControllerTest {
 protected:
  // The flag comes first because the base SetUp adds the controller, and the joystick is fetched
  // right after that.
  void SetUp() override {
    platform.touchscreen = true;
    InputControllerTest::SetUp();
    joystick = controller->joystick_button.get();
  }
  // Events straight to the joystick, as the game's unhandled input hands them over.
  void touch(int finger, bool pressed, Vec2 at) {
    // No frame runs here: the joystick has handled the event when the call returns, and the input
    // queue is passed by.
    joystick->_on_input(InputEvent::screen_touch(finger, pressed, at));
  }
  void drag(int finger, Vec2 at) { joystick->_on_input(InputEvent::screen_drag(finger, at, {})); }

  JoystickButton* joystick = nullptr;
};

TEST_F(JoystickTest, OnlyTouchDevicesGetOne) {
  ASSERT_NE(joystick, nullptr);
  EXPECT_FALSE(joystick->get_base()->visible);
  auto* plain = tree.get_root()->add_child(std::make_unique<InputController>());
  platform.touchscreen = false;
  global().has_touchscreen = false;
  auto* keyboard_only = tree.get_root()->add_child(std::make_unique<InputController>());
  EXPECT_TRUE(plain->joystick_button.get());
  EXPECT_FALSE(keyboard_only->joystick_button.get());
}

TEST_F(JoystickTest, TheDraggingFingerOwnsTheKnob) {
  touch(0, true, {100, 100});
  EXPECT_TRUE(joystick->get_base()->visible);
  expect_near(joystick->get_base()->get_global_position(), {100, 100}, "the base appears under the finger");
  drag(0, {130, 100});
  // The knob position is relative to the base: 130 - 100 = 30.
  expect_near(joystick->get_button_pos(), {30, 0}, "the knob follows");

  // A second finger 100 pixels away does not take the knob.
  touch(1, true, {100, 200});
  expect_near(joystick->get_button_pos(), {30, 0}, "second finger far away");
  // The dragging finger far away holds the knob at the boundary.
  drag(0, {100, 0});
  // The finger is 100 pixels above the base and the knob stops at 64, in the same direction.
  expect_near(joystick->get_button_pos(), {0, -64}, "held at the boundary");

  touch(1, false, {100, 200});
  EXPECT_TRUE(joystick->get_base()->visible) << "releasing another finger keeps it shown";
  touch(0, false, {100, 0});
  EXPECT_FALSE(joystick->get_base()->visible);
  EXPECT_EQ(joystick->ongoing_drag, -1);

  // Free, the knob glides back to the centre.
  step(60);
  EXPECT_LT(joystick->get_button_pos().length(), 1.0f);

  // The screen turning lets go of a held knob.
  touch(0, true, {100, 100});
  input.push_event(InputEvent::screen_resize({270, 480}));
  step();
  EXPECT_FALSE(joystick->get_base()->visible);
  EXPECT_EQ(joystick->ongoing_drag, -1);
}

TEST_F(JoystickTest, SmallOffsetsGiveNoMovement) {
  touch(0, true, {100, 100});
  // The limit lies between 8 and 12 pixels. Beyond it the value is a direction of full length: 12
  // and 40 pixels both give 1.
  const std::pair<float, Vec2> cases[] = {{8.0f, {0, 0}}, {12.0f, {1, 0}}, {40.0f, {1, 0}}};
  for (auto [offset, expected] : cases) {
    drag(0, {100 + offset, 100});
    expect_near(joystick->get_value(), expected, "offset " + std::to_string(offset));
  }
  step();
  // The helpers above pass the input queue by, so this drag is sent through it to make touch the
  // source that the controller reads.
  input.push_event(InputEvent::screen_drag(0, {140, 100}, {}));
  step();
  expect_near(controller->get_value(), {1, 0}, "the controller reads the joystick on touch");
}

}  // namespace
}  // namespace game::test
