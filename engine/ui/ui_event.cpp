/*
 * Builds the events that controls receive, either from plain values or from an input-layer event.
 * from_input copies the common fields first, then fills in what each type needs and asks the input
 * map which interface actions a key or joypad event stands for. Actions are bits of one mask, so a
 * single event can carry several.
 */
#include "engine/ui/ui_event.h"

#include <SDL_keycode.h>

namespace engine::ui {

UiEvent UiEvent::mouse_button(Vec2 at, bool pressed, int button) {
  // Both positions get the same point; no conversion to a control's own space happens here.
  return {.type = Type::POINTER_BUTTON,
          .position = at,
          .global_position = at,
          .button = button,
          .pressed = pressed};
}

UiEvent UiEvent::mouse_motion(Vec2 at, Vec2 relative) {
  return {.type = Type::POINTER_MOTION, .position = at, .global_position = at, .relative = relative};
}

UiEvent UiEvent::mouse_wheel(Vec2 at, Vec2 steps) {
  return {.type = Type::WHEEL, .position = at, .global_position = at, .wheel = steps};
}

UiEvent UiEvent::key_event(int key, bool pressed, uint32_t actions) {
  return {.type = Type::KEY, .pressed = pressed, .key = key, .actions = actions};
}

UiEvent UiEvent::text_input(std::string text) {
  return {.type = Type::TEXT, .pressed = true, .text = std::move(text)};
}

UiEvent UiEvent::action(UiAction a, bool pressed) {
  // The action goes into `actions` for a release too, with `released_actions` left at 0, so
  // is_action_released finds it.
  return {.type = Type::ACTION, .pressed = pressed, .actions = uint32_t(a)};
}

namespace {

struct ActionName {
  UiAction action;
  const char* name;
};

// Pairs each action bit with the name it is looked up by in the input map. An action without a row
// here can't come from a map binding.
constexpr ActionName kActionNames[] = {
    {UiAction::ACCEPT, "ui_accept"},
    {UiAction::CANCEL, "ui_cancel"},
    {UiAction::UP, "ui_up"},
    {UiAction::DOWN, "ui_down"},
    {UiAction::LEFT, "ui_left"},
    {UiAction::RIGHT, "ui_right"},
    {UiAction::FOCUS_NEXT, "ui_focus_next"},
    {UiAction::FOCUS_PREV, "ui_focus_prev"},
    {UiAction::PAGE_UP, "ui_page_up"},
    {UiAction::PAGE_DOWN, "ui_page_down"},
};

}  // namespace

UiEvent UiEvent::from_input(const InputEvent& in, const InputMap& map) {
  UiEvent e;
  // Borrowed, not copied: the input event must outlive every use of this pointer, including
  // through copies of the result.
  e.source = &in;
  e.pressed = in.pressed;
  e.echo = in.echo;
  e.position = e.global_position = in.position;
  e.relative = in.relative;
  switch (in.type) {
    case InputEventType::MOUSE_BUTTON:
      e.type = Type::POINTER_BUTTON;
      e.button = in.button_index;
      e.from_touch = in.emulated;
      return e;
    case InputEventType::MOUSE_MOTION:
      e.type = Type::POINTER_MOTION;
      e.from_touch = in.emulated;
      return e;
    case InputEventType::MOUSE_WHEEL:
      e.type = Type::WHEEL;
      e.wheel = in.wheel;
      return e;
    case InputEventType::TEXT:
      e.type = Type::TEXT;
      e.text = in.text;
      e.pressed = true;
      return e;
    case InputEventType::KEY:
      e.type = Type::KEY;
      e.key = in.keycode;
      // The mask covers the left and the right key, and either one gives true.
      e.shift = in.modifiers & KMOD_SHIFT;
      e.ctrl = in.modifiers & KMOD_CTRL;
      e.alt = in.modifiers & KMOD_ALT;
      for (const ActionName& a : kActionNames) {
        if (map.event_is_action(in, a.name)) e.actions |= uint32_t(a.action);
      }
      // These keys add their actions on top of whatever the map matched, so they work without a
      // binding.
      if (in.keycode == SDLK_TAB)
        e.actions |= uint32_t(e.shift ? UiAction::FOCUS_PREV : UiAction::FOCUS_NEXT);
      if (in.keycode == SDLK_PAGEUP) e.actions |= uint32_t(UiAction::PAGE_UP);
      if (in.keycode == SDLK_PAGEDOWN) e.actions |= uint32_t(UiAction::PAGE_DOWN);
      return e;
    case InputEventType::JOYPAD_BUTTON:
    case InputEventType::JOYPAD_MOTION: {
      e.type = Type::ACTION;
      // Kept apart because one stick movement can press one action and release another.
      uint32_t pressed = 0, released = 0;
      for (const ActionName& a : kActionNames) {
        if (map.event_is_action_pressed(in, a.name)) {
          pressed |= uint32_t(a.action);
        } else if (map.event_is_action_released(in, a.name)) {
          released |= uint32_t(a.action);
        }
      }
      // An event that only releases has `pressed` false and `actions` 0, so is_action_released
      // gives false for it; the released bits are found in `released_actions` alone.
      e.pressed = pressed != 0;
      e.actions = pressed;
      e.released_actions = released;
      // Joypad input bound to none of the listed actions, or changing none of them, becomes an
      // event the interface doesn't read.
      if (!pressed && !released) e.type = Type::NONE;
      return e;
    }
    default:
      e.type = Type::NONE;
      return e;
  }
}

}  // namespace engine::ui
