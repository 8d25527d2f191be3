#pragma once
// What is held right now: keys, mouse buttons, joypad buttons and axes, the mouse
// position. Fed by every event; action state is read from it, so an action held by
// two bindings stays pressed until both are let go.

#include <map>
#include <vector>

#include "engine/input/input_binding.h"
#include "engine/input/input_event.h"

namespace engine {

class InputDeviceState {
 public:
  void apply(const InputEvent& event);
  // Lets go of everything a joypad held (it was disconnected).
  void forget_joypad(int device);

  bool is_key_pressed(int keycode) const;
  bool is_physical_key_pressed(int scancode) const;
  bool is_mouse_button_pressed(int button) const;
  bool is_joy_button_pressed(int device, int button) const;
  // 0 for an unknown device or axis.
  float get_joy_axis(int device, int axis) const;
  Vec2 get_mouse_position() const { return mouse_position_; }

  // The binding's strength now: 0 or 1 for keys and buttons, the axis deflection past
  // the dead zone for axes; the strongest device for bindings of every device.
  float strength(const InputBinding& binding) const;

 private:
  static constexpr int MAX_AXES = 8;
  struct Joypad {
    std::vector<int> buttons;  // held, unordered
    float axes[MAX_AXES] = {};
  };

  std::vector<int> keys_;
  std::vector<int> physical_keys_;
  std::vector<int> mouse_buttons_;
  std::map<int, Joypad> joypads_;
  Vec2 mouse_position_;
};

}  // namespace engine
