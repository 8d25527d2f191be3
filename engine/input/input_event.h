#pragma once
// One input event, from the platform or injected by tests and scripted play: keys,
// mouse, joypads, touch and text. One tagged struct (rather than a class per kind)
// so events queue by value and signals hand them out by reference; the fields a
// kind does not use keep their defaults.

#include <cstdint>
#include <string>

#include "engine/math/vec2.h"

namespace engine {

enum class InputEventType {
  KEY,
  TEXT,  // typed text (already composed by the platform), for text inputs
  MOUSE_BUTTON,
  MOUSE_MOTION,
  MOUSE_WHEEL,
  JOYPAD_BUTTON,
  JOYPAD_MOTION,
  JOYPAD_CONNECTION,  // updates the joypad list; not dispatched as input
  SCREEN_TOUCH,
  SCREEN_DRAG,
  // The window gained (`pressed`) or lost the focus; losing it also stands for the app
  // going to the background or a hidden browser tab. Not dispatched as input.
  WINDOW_FOCUS,
  // The logical screen took a new `size`. Not dispatched as input.
  SCREEN_RESIZE,
};

// Mouse buttons, numbered as SDL numbers them.
enum MouseButton : int {
  MOUSE_BUTTON_LEFT = 1,
  MOUSE_BUTTON_MIDDLE = 2,
  MOUSE_BUTTON_RIGHT = 3,
  MOUSE_BUTTON_X1 = 4,
  MOUSE_BUTTON_X2 = 5,
};

// Joypad buttons and axes in the game-controller layout (SDL's numbering): button 0 is
// the bottom face button on every mapped pad.
enum JoyButton : int {
  JOY_BUTTON_A = 0,
  JOY_BUTTON_B = 1,
  JOY_BUTTON_X = 2,
  JOY_BUTTON_Y = 3,
  JOY_BUTTON_BACK = 4,
  JOY_BUTTON_GUIDE = 5,
  JOY_BUTTON_START = 6,
  JOY_BUTTON_LEFT_STICK = 7,
  JOY_BUTTON_RIGHT_STICK = 8,
  JOY_BUTTON_LEFT_SHOULDER = 9,
  JOY_BUTTON_RIGHT_SHOULDER = 10,
  JOY_BUTTON_DPAD_UP = 11,
  JOY_BUTTON_DPAD_DOWN = 12,
  JOY_BUTTON_DPAD_LEFT = 13,
  JOY_BUTTON_DPAD_RIGHT = 14,
};

enum JoyAxis : int {
  JOY_AXIS_LEFT_X = 0,
  JOY_AXIS_LEFT_Y = 1,
  JOY_AXIS_RIGHT_X = 2,
  JOY_AXIS_RIGHT_Y = 3,
  JOY_AXIS_TRIGGER_LEFT = 4,
  JOY_AXIS_TRIGGER_RIGHT = 5,
};

// What is known of a connected joypad.
struct JoypadInfo {
  int device = -1;           // the game's device id: the smallest id free when it connected
  std::string name;          // as the platform names it
  std::string guid;          // 32 hex digits, stable across runs for one model
  bool has_mapping = false;  // the platform knows its game-controller layout
  bool operator==(const JoypadInfo&) const = default;
};

struct InputEvent {
  InputEventType type = InputEventType::KEY;

  // KEY, MOUSE_BUTTON, JOYPAD_BUTTON, SCREEN_TOUCH: down (true) or up.
  bool pressed = false;
  // KEY: a repeat of a held key; never presses an action.
  bool echo = false;
  int keycode = 0;     // KEY: the key as the layout names it (SDL_Keycode; 32 is the space bar)
  int scancode = 0;    // KEY: the physical key (SDL_Scancode)
  int modifiers = 0;   // KEY: SDL_Keymod bits (shift, ctrl, alt)
  std::string text{};  // TEXT

  int button_index = 0;  // MOUSE_BUTTON (MouseButton), JOYPAD_BUTTON (JoyButton)
  // MOUSE_*: made by the platform from a touch (touch-first devices drive the UI this way).
  bool emulated = false;

  int device = -1;          // JOYPAD_*: the joypad's device id
  int axis = 0;             // JOYPAD_MOTION (JoyAxis)
  float axis_value = 0.0f;  // JOYPAD_MOTION: -1 .. 1 (triggers 0 .. 1)
  JoypadInfo joypad{};      // JOYPAD_CONNECTION
  bool connected = false;   // JOYPAD_CONNECTION

  int index = 0;  // SCREEN_*: the finger, 0 for the first one down

  // MOUSE_*, SCREEN_*: in logical screen pixels.
  Vec2 position{};
  // MOUSE_*, SCREEN_*: the same point in the world, from the transform the camera gives
  // `Input::set_screen_to_world`; filled when the event is dispatched.
  Vec2 world_position{};
  Vec2 relative{};  // MOUSE_MOTION, SCREEN_DRAG: movement since the last event
  Vec2 wheel{};     // MOUSE_WHEEL: +y away from the user, +x to the right
  Vec2 size{};      // SCREEN_RESIZE: the logical screen in pixels

  // A listener that consumes the event marks it (mutable: listeners are handed events
  // by const reference); later dispatch stages then skip it (see Input, which clears
  // the mark of an event pushed again).
  mutable bool handled = false;
  void mark_handled() const { handled = true; }
  bool is_handled() const { return handled; }

  bool has_position() const;
  bool is_joypad() const {
    return type == InputEventType::JOYPAD_BUTTON || type == InputEventType::JOYPAD_MOTION;
  }
  bool is_touch() const {
    return type == InputEventType::SCREEN_TOUCH || type == InputEventType::SCREEN_DRAG;
  }

  static InputEvent key(int keycode, bool pressed, bool echo = false, int scancode = 0);
  static InputEvent text_input(std::string text);
  static InputEvent mouse_button(int button, bool pressed, Vec2 position);
  static InputEvent mouse_motion(Vec2 position, Vec2 relative);
  static InputEvent mouse_wheel(Vec2 wheel, Vec2 position);
  static InputEvent joypad_button(int device, int button, bool pressed);
  static InputEvent joypad_motion(int device, int axis, float value);
  static InputEvent joypad_connection(JoypadInfo joypad, bool connected);
  static InputEvent screen_touch(int index, bool pressed, Vec2 position);
  static InputEvent screen_drag(int index, Vec2 position, Vec2 relative);
  static InputEvent window_focus(bool focused);
  static InputEvent screen_resize(Vec2 size);
};

}  // namespace engine
