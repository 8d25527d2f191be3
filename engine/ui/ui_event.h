#pragma once
// An input event as the controls see it: the pointer in the receiving control's own
// space, the key and typed text, and the interface actions the event stands for
// (resolved once by the Gui from the input map). Touch arrives as the pointer with
// `from_touch` set.

#include <cstdint>
#include <string>

#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/math/vec2.h"

namespace engine::ui {

// The interface actions; their default bindings are listed in gui.h.
enum class UiAction : uint32_t {
  ACCEPT = 1u << 0,
  CANCEL = 1u << 1,
  UP = 1u << 2,
  DOWN = 1u << 3,
  LEFT = 1u << 4,
  RIGHT = 1u << 5,
  FOCUS_NEXT = 1u << 6,
  FOCUS_PREV = 1u << 7,
  PAGE_UP = 1u << 8,
  PAGE_DOWN = 1u << 9,
};

struct UiEvent {
  enum class Type {
    POINTER_BUTTON,  // mouse button or touch press/release
    POINTER_MOTION,  // mouse motion or touch drag
    WHEEL,           // mouse wheel: `wheel` holds the steps (y > 0 up)
    KEY,             // a key press or release, possibly standing for actions
    TEXT,            // typed text (UTF-8), from the platform's text input
    ACTION,          // a joypad button or axis standing for actions, or an injected action
    NONE,            // nothing the interface reads
  };

  Type type = Type::KEY;
  // Pointer: in the receiving control's space; `global_position` in screen space.
  Vec2 position{};
  Vec2 global_position{};
  Vec2 relative{};
  Vec2 wheel{};
  int button = 0;
  bool pressed = false;
  bool echo = false;
  bool double_click = false;
  bool from_touch = false;
  int key = 0;  // SDL key code
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  std::string text{};
  uint32_t actions = 0;
  // Joypad events: the actions this event lets go (a stick swung from up to down
  // presses ui_down and releases ui_up at once).
  uint32_t released_actions = 0;
  // The event as the input layer gave it, for code that asks about the game's own
  // actions; null for events made up by the interface or by tests.
  const InputEvent* source = nullptr;

  bool is_action(UiAction a) const { return actions & uint32_t(a); }
  bool is_action_pressed(UiAction a) const { return is_action(a) && pressed; }
  bool is_action_released(UiAction a) const { return is_action(a) && !pressed; }
  bool is_pointer() const { return type == Type::POINTER_BUTTON || type == Type::POINTER_MOTION; }
  bool is_left_press() const {
    return type == Type::POINTER_BUTTON && button == MOUSE_BUTTON_LEFT && pressed;
  }
  bool is_left_release() const {
    return type == Type::POINTER_BUTTON && button == MOUSE_BUTTON_LEFT && !pressed;
  }

  // Builders for injected events (tests, scripted runs); keys are SDL key codes.
  static UiEvent mouse_button(Vec2 at, bool pressed, int button = MOUSE_BUTTON_LEFT);
  static UiEvent mouse_motion(Vec2 at, Vec2 relative = {});
  static UiEvent mouse_wheel(Vec2 at, Vec2 steps);
  static UiEvent key_event(int key, bool pressed, uint32_t actions = 0);
  static UiEvent text_input(std::string text);
  static UiEvent action(UiAction a, bool pressed);

  // The interface's view of an input event: mouse events (touch arrives as emulated
  // mouse events) become pointer events, keys keep their code and get the actions the
  // map binds them to (Tab and Shift+Tab move the focus, Page Up and Down page),
  // joypad events become ACTION events for the actions they press and release.
  // Touch events themselves give a NONE event: the emulated mouse stands for them.
  static UiEvent from_input(const InputEvent& event, const InputMap& map);
};

}  // namespace engine::ui
