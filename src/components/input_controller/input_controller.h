#pragma once
// The player's movement input: turns the current input source (keys, the joypad's left
// stick or d-pad in eight directions, or the touch joystick it makes on touch devices) into one
// movement vector per frame, of length 1 or 0.

#include "engine/core/node.h"
#include "engine/math/vec2.h"

namespace game {

class JoystickButton;

class InputController : public engine::Node {
 public:
  InputController();

  // This frame's movement vector.
  engine::Vec2 value;
  // Stick deflection treated as none.
  float joypad_deadzone = 0.35f;
  // Made on touch devices only, and once the device turns out to be one.
  engine::Handle<JoystickButton> joystick_button;

  // Reads the current source into `value` and returns it; the player calls it once a
  // frame, before it moves.
  engine::Vec2 get_value();

 protected:
  void _ready() override;

 private:
  void _on_touchscreen_changed(bool touch);
  engine::Vec2 joypad_vector() const;
  engine::Vec2 keyboard_vector() const;
};

}  // namespace game
