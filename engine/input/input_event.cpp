#include "engine/input/input_event.h"

namespace engine {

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

InputEvent InputEvent::key(int keycode, bool pressed, bool echo, int scancode) {
  InputEvent e;
  e.type = InputEventType::KEY;
  e.keycode = keycode;
  e.scancode = scancode;
  e.pressed = pressed;
  e.echo = echo;
  return e;
}

InputEvent InputEvent::text_input(std::string text) {
  InputEvent e;
  e.type = InputEventType::TEXT;
  e.text = std::move(text);
  return e;
}

InputEvent InputEvent::mouse_button(int button, bool pressed, Vec2 position) {
  InputEvent e;
  e.type = InputEventType::MOUSE_BUTTON;
  e.button_index = button;
  e.pressed = pressed;
  e.position = position;
  return e;
}

InputEvent InputEvent::mouse_motion(Vec2 position, Vec2 relative) {
  InputEvent e;
  e.type = InputEventType::MOUSE_MOTION;
  e.position = position;
  e.relative = relative;
  return e;
}

InputEvent InputEvent::mouse_wheel(Vec2 wheel, Vec2 position) {
  InputEvent e;
  e.type = InputEventType::MOUSE_WHEEL;
  e.wheel = wheel;
  e.position = position;
  return e;
}

InputEvent InputEvent::joypad_button(int device, int button, bool pressed) {
  InputEvent e;
  e.type = InputEventType::JOYPAD_BUTTON;
  e.device = device;
  e.button_index = button;
  e.pressed = pressed;
  return e;
}

InputEvent InputEvent::joypad_motion(int device, int axis, float value) {
  InputEvent e;
  e.type = InputEventType::JOYPAD_MOTION;
  e.device = device;
  e.axis = axis;
  e.axis_value = value;
  return e;
}

InputEvent InputEvent::joypad_connection(JoypadInfo joypad, bool connected) {
  InputEvent e;
  e.type = InputEventType::JOYPAD_CONNECTION;
  e.device = joypad.device;
  e.joypad = std::move(joypad);
  e.connected = connected;
  return e;
}

InputEvent InputEvent::screen_touch(int index, bool pressed, Vec2 position) {
  InputEvent e;
  e.type = InputEventType::SCREEN_TOUCH;
  e.index = index;
  e.pressed = pressed;
  e.position = position;
  return e;
}

InputEvent InputEvent::screen_drag(int index, Vec2 position, Vec2 relative) {
  InputEvent e;
  e.type = InputEventType::SCREEN_DRAG;
  e.index = index;
  e.position = position;
  e.relative = relative;
  return e;
}

}  // namespace engine
