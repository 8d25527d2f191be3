/*
 * Makes events of each kind with designated initialisers, so whatever a kind does not use keeps
 * the default from the header. The initialisers must follow the declaration order of the fields in
 * `InputEvent`, so moving a field there means reordering them here. `modifiers`, `emulated` and
 * `world_position` are left at their defaults throughout; a caller that needs them sets them
 * afterwards.
 */
#include "engine/input/input_event.h"

namespace engine {

// For the other kinds `position` is just the default, not a point on the screen.
bool InputEvent::has_position() const {
  switch (type) {
    case InputEventType::MOUSE_BUTTON:
    case InputEventType::MOUSE_MOTION:
    case InputEventType::MOUSE_WHEEL:
    case InputEventType::SCREEN_TOUCH:
    case InputEventType::SCREEN_DRAG:
      return true;
    default:
      return false;
  }
}

// Without a scancode the event leaves the physical key state alone and drives KEY bindings only.
InputEvent InputEvent::key(int keycode, bool pressed, bool echo, int scancode) {
  return {.type = InputEventType::KEY,
          .pressed = pressed,
          .echo = echo,
          .keycode = keycode,
          .scancode = scancode};
}

InputEvent InputEvent::text_input(std::string text) {
  return {.type = InputEventType::TEXT, .text = std::move(text)};
}

InputEvent InputEvent::mouse_button(int button, bool pressed, Vec2 position) {
  return {
      .type = InputEventType::MOUSE_BUTTON, .pressed = pressed, .button_index = button, .position = position};
}

InputEvent InputEvent::mouse_motion(Vec2 position, Vec2 relative) {
  return {.type = InputEventType::MOUSE_MOTION, .position = position, .relative = relative};
}

InputEvent InputEvent::mouse_wheel(Vec2 wheel, Vec2 position) {
  return {.type = InputEventType::MOUSE_WHEEL, .position = position, .wheel = wheel};
}

InputEvent InputEvent::joypad_button(int device, int button, bool pressed) {
  return {
      .type = InputEventType::JOYPAD_BUTTON, .pressed = pressed, .button_index = button, .device = device};
}

InputEvent InputEvent::joypad_motion(int device, int axis, float value) {
  // The value is stored as given: `InputDeviceState::apply` clamps it to -1..1, while
  // `InputBinding::strength_of` reads it unclamped.
  return {.type = InputEventType::JOYPAD_MOTION, .device = device, .axis = axis, .axis_value = value};
}

// The id is also copied to the event's own `device`, which `InputDeviceState::apply` reads to
// forget the pad.
InputEvent InputEvent::joypad_connection(JoypadInfo joypad, bool connected) {
  // The device id is read before the record moves: the fields initialise in order.
  return {.type = InputEventType::JOYPAD_CONNECTION,
          .device = joypad.device,
          .joypad = std::move(joypad),
          .connected = connected};
}

InputEvent InputEvent::screen_touch(int index, bool pressed, Vec2 position) {
  return {.type = InputEventType::SCREEN_TOUCH, .pressed = pressed, .index = index, .position = position};
}

InputEvent InputEvent::screen_drag(int index, Vec2 position, Vec2 relative) {
  // `pressed` stays false although the finger is down, so a drag is told by its type.
  return {.type = InputEventType::SCREEN_DRAG, .index = index, .position = position, .relative = relative};
}

InputEvent InputEvent::window_focus(bool focused) {
  return {.type = InputEventType::WINDOW_FOCUS, .pressed = focused};
}

InputEvent InputEvent::screen_resize(Vec2 size) {
  return {.type = InputEventType::SCREEN_RESIZE, .size = size};
}

}  // namespace engine
