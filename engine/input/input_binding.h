#pragma once
// One way to trigger an action: a key, a mouse button, a joypad button, or one
// direction of a joypad axis past a dead zone. Joypad bindings name a device, or -1
// for every device.

#include "engine/input/input_event.h"

namespace engine {

struct InputBinding {
  enum class Kind {
    KEY,            // code: keycode, as the layout names the key
    PHYSICAL_KEY,   // code: scancode, the key at that place whatever the layout
    MOUSE_BUTTON,   // code: MouseButton
    JOYPAD_BUTTON,  // code: JoyButton
    JOYPAD_AXIS,    // code: JoyAxis; direction -1 or +1
  };

  static constexpr int ALL_DEVICES = -1;
  static constexpr float DEFAULT_DEADZONE = 0.5f;

  Kind kind = Kind::KEY;
  int code = 0;
  int device = ALL_DEVICES;
  float direction = 1.0f;
  float deadzone = DEFAULT_DEADZONE;

  static InputBinding key(int keycode);
  static InputBinding physical_key(int scancode);
  static InputBinding mouse_button(int button);
  static InputBinding joypad_button(int button, int device = ALL_DEVICES);
  static InputBinding joypad_axis(int axis, float direction, int device = ALL_DEVICES,
                                  float deadzone = DEFAULT_DEADZONE);

  bool is_joypad() const { return kind == Kind::JOYPAD_BUTTON || kind == Kind::JOYPAD_AXIS; }
  bool accepts_device(int d) const { return device == ALL_DEVICES || device == d; }
  // The event comes from this binding's key, button or axis (either side of the axis).
  bool concerns(const InputEvent& event) const;
  // For an event it concerns: 0 when released or inside the dead zone, else 1 for keys
  // and buttons and the deflection towards `direction` for an axis.
  float strength_of(const InputEvent& event) const;
  // The deflection towards `direction` when past the dead zone, else 0.
  float axis_strength(float axis_value) const;

  bool operator==(const InputBinding&) const = default;
};

}  // namespace engine
