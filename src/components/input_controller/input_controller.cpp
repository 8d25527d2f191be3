/*
 * Reads the current input source on demand and reduces it to a direction. get_value chooses the
 * reader; the joypad and keyboard readers build a vector from -1, 0 and 1 per axis and normalize
 * it, while the touch joystick delivers its own. That joystick is made when the hub reports a
 * touchscreen, at the start or later.
 */
#include "src/components/input_controller/input_controller.h"

#include <cmath>

#include "engine/input/input.h"
#include "src/components/joystick/joystick_button.h"
#include "src/core/global.h"
#include "src/core/input_source.h"
#include "src/core/services.h"

namespace game {

InputController::InputController() : engine::Node("input_controller") {}

void InputController::_ready() {
  Global& hub = global();
  hub.touchscreen_changed.connect(this, &InputController::_on_touchscreen_changed);
  // The signal tells only of later changes, so the present state is passed on by hand.
  _on_touchscreen_changed(hub.has_touchscreen);
}

void InputController::_on_touchscreen_changed(bool touch) {
  // A second report makes no second joystick, and losing the touchscreen leaves the present one in
  // place.
  if (!touch || joystick_button.get()) return;
  std::unique_ptr<engine::Node> made = global().create_joystick_button();
  if (auto* joystick = dynamic_cast<JoystickButton*>(made.get())) {
    joystick_button = joystick;
    add_child(std::move(made));
  }
}

engine::Vec2 InputController::get_value() {
  // Cleared first, so that touch input without a joystick means standing still.
  value = {};
  switch (input_source().source) {
    case InputSource::JOYPAD:
      value = joypad_vector();
      break;
    case InputSource::KEYBOARD:
      value = keyboard_vector();
      break;
    case InputSource::TOUCH:
      if (JoystickButton* joystick = joystick_button.get()) value = joystick->get_value();
      break;
  }
  return value;
}

engine::Vec2 InputController::joypad_vector() const {
  const engine::Input* input = engine::Input::current();
  if (!input) return {};
  const int device = global().session.controller_device;
  // Each axis counts fully or not at all, so the stick gives eight directions.
  const auto axis = [&](int index) {
    const float v = input->get_joy_axis(device, index);
    // With the dead zone at 0.35, a reading of 0.35 gives 0 and one of -0.4 gives -1.
    return std::abs(v) <= joypad_deadzone ? 0.0f : (v < 0.0f ? -1.0f : 1.0f);
  };
  const auto pad = [&](int button) { return input->is_joy_button_pressed(device, button) ? 1.0f : 0.0f; };
  // The d-pad walks too; held with the stick, the stick's side wins on each axis.
  const auto either = [](float stick, float dpad) { return stick != 0.0f ? stick : dpad; };
  const float x = either(axis(engine::JOY_AXIS_LEFT_X),
                         pad(engine::JOY_BUTTON_DPAD_RIGHT) - pad(engine::JOY_BUTTON_DPAD_LEFT));
  const float y = either(axis(engine::JOY_AXIS_LEFT_Y),
                         pad(engine::JOY_BUTTON_DPAD_DOWN) - pad(engine::JOY_BUTTON_DPAD_UP));
  // Right and down together give about (0.71, 0.71), so diagonal movement is no faster than
  // straight.
  return engine::Vec2{x, y}.normalized();
}

engine::Vec2 InputController::keyboard_vector() const {
  const engine::Input* input = engine::Input::current();
  if (!input) return {};
  // Opposite keys held together cancel out: 1 - 1 = 0 on that axis.
  const auto held = [&](const char* action) { return input->is_action_pressed(action) ? 1.0f : 0.0f; };
  return engine::Vec2{held("move_right") - held("move_left"), held("move_down") - held("move_up")}
      .normalized();
}

}  // namespace game
