/*
 * Folds events into lists of held codes and per-pad axis values, and answers queries from them.
 * `apply` takes the events in; `strength` combines the result with a binding, which brings the
 * dead zone and the device filter. A pad's entry appears with its first button or in-range axis
 * event, not with its connection, and goes when it disconnects.
 */
#include "engine/input/input_device_state.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps a code at most once, so key repeats add nothing, a single release undoes them all, and a
// release without a press is ignored.
void set_held(std::vector<int>& held, int code, bool down) {
  auto it = std::find(held.begin(), held.end(), code);
  if (down && it == held.end()) held.push_back(code);
  if (!down && it != held.end()) held.erase(it);
}

bool contains(const std::vector<int>& held, int code) {
  return std::find(held.begin(), held.end(), code) != held.end();
}

}  // namespace

void InputDeviceState::apply(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::KEY:
      // Code 0 means the event lacks that code: a key made from a keycode alone must not hold
      // scancode 0.
      if (event.keycode != 0) set_held(keys_, event.keycode, event.pressed);
      if (event.scancode != 0) set_held(physical_keys_, event.scancode, event.pressed);
      break;
    case InputEventType::MOUSE_BUTTON:
      set_held(mouse_buttons_, event.button_index, event.pressed);
      mouse_position_ = event.position;
      break;
    case InputEventType::MOUSE_MOTION:
      mouse_position_ = event.position;
      break;
    case InputEventType::JOYPAD_BUTTON:
      set_held(joypads_[event.device].buttons, event.button_index, event.pressed);
      break;
    case InputEventType::JOYPAD_MOTION:
      // Guards the fixed-size array, and comes before `joypads_[...]` so that an out-of-range axis
      // does not create a pad entry.
      if (event.axis >= 0 && event.axis < MAX_AXES) {
        joypads_[event.device].axes[event.axis] = std::clamp(event.axis_value, -1.0f, 1.0f);
      }
      break;
    case InputEventType::JOYPAD_CONNECTION:
      if (!event.connected) forget_joypad(event.device);
      break;
    default:
      break;
  }
}

void InputDeviceState::forget_joypad(int device) {
  // Erasing the whole entry drops buttons and axes together; an unknown id changes nothing.
  joypads_.erase(device);
}

bool InputDeviceState::is_key_pressed(int keycode) const {
  return contains(keys_, keycode);
}

bool InputDeviceState::is_physical_key_pressed(int scancode) const {
  return contains(physical_keys_, scancode);
}

bool InputDeviceState::is_mouse_button_pressed(int button) const {
  return contains(mouse_buttons_, button);
}

bool InputDeviceState::is_joy_button_pressed(int device, int button) const {
  auto it = joypads_.find(device);
  return it != joypads_.end() && contains(it->second.buttons, button);
}

float InputDeviceState::get_joy_axis(int device, int axis) const {
  auto it = joypads_.find(device);
  if (it == joypads_.end() || axis < 0 || axis >= MAX_AXES) return 0.0f;
  return it->second.axes[axis];
}

float InputDeviceState::strength(const InputBinding& b) const {
  switch (b.kind) {
    case InputBinding::Kind::KEY:
      return is_key_pressed(b.code) ? 1.0f : 0.0f;
    case InputBinding::Kind::PHYSICAL_KEY:
      return is_physical_key_pressed(b.code) ? 1.0f : 0.0f;
    case InputBinding::Kind::MOUSE_BUTTON:
      return is_mouse_button_pressed(b.code) ? 1.0f : 0.0f;
    case InputBinding::Kind::JOYPAD_BUTTON:
    case InputBinding::Kind::JOYPAD_AXIS:
      break;
  }
  // With two pads at 0.6 and 0.9, an all-device axis binding with dead zone 0.5 gives 0.9. A held
  // button returns at once, since no strength exceeds 1.
  float best = 0.0f;
  for (const auto& [device, pad] : joypads_) {
    if (!b.accepts_device(device)) continue;
    if (b.kind == InputBinding::Kind::JOYPAD_BUTTON) {
      if (contains(pad.buttons, b.code)) return 1.0f;
    } else if (b.code >= 0 && b.code < MAX_AXES) {
      best = std::max(best, b.axis_strength(pad.axes[b.code]));
    }
  }
  return best;
}

}  // namespace engine
