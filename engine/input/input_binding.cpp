/*
 * Builds bindings and matches them against events in two steps: `concerns` checks that the event
 * comes from the bound source, then `strength_of` turns its value into a strength. `strength_of`
 * does not check the source again, so its result means something only after `concerns` returned
 * true.
 */
#include "engine/input/input_binding.h"

namespace engine {

InputBinding InputBinding::key(int keycode) {
  return {Kind::KEY, keycode};
}

InputBinding InputBinding::physical_key(int scancode) {
  return {Kind::PHYSICAL_KEY, scancode};
}

InputBinding InputBinding::mouse_button(int button) {
  return {Kind::MOUSE_BUTTON, button};
}

InputBinding InputBinding::joypad_button(int button, int device) {
  return {Kind::JOYPAD_BUTTON, button, device};
}

InputBinding InputBinding::joypad_axis(int axis, float direction, int device, float deadzone) {
  // Any negative direction becomes -1 and the rest, 0 included, +1, so `axis_strength` flips the
  // sign but never scales.
  return {Kind::JOYPAD_AXIS, axis, device, direction < 0.0f ? -1.0f : 1.0f, deadzone};
}

bool InputBinding::concerns(const InputEvent& event) const {
  switch (kind) {
    case Kind::KEY:
      return event.type == InputEventType::KEY && event.keycode == code;
    case Kind::PHYSICAL_KEY:
      return event.type == InputEventType::KEY && event.scancode == code;
    case Kind::MOUSE_BUTTON:
      return event.type == InputEventType::MOUSE_BUTTON && event.button_index == code;
    case Kind::JOYPAD_BUTTON:
      return event.type == InputEventType::JOYPAD_BUTTON && event.button_index == code &&
             accepts_device(event.device);
    case Kind::JOYPAD_AXIS:
      // The side is not compared: a stick swung to the other side must still concern the binding,
      // to read as strength 0.
      return event.type == InputEventType::JOYPAD_MOTION && event.axis == code &&
             accepts_device(event.device);
  }
  return false;
}

float InputBinding::strength_of(const InputEvent& event) const {
  if (kind == Kind::JOYPAD_AXIS) return axis_strength(event.axis_value);
  return event.pressed ? 1.0f : 0.0f;
}

float InputBinding::axis_strength(float axis_value) const {
  const float v = axis_value * direction;
  // Strict and not rescaled: with direction -1 and dead zone 0.5, -0.8 gives 0.8, while -0.5 gives
  // 0.
  return v > deadzone ? v : 0.0f;
}

}  // namespace engine
