#include "engine/ui/ui_event.h"

namespace engine::ui {

UiEvent UiEvent::mouse_button(Vec2 at, bool pressed, int button) {
  UiEvent e;
  e.type = Type::POINTER_BUTTON;
  e.position = e.global_position = at;
  e.pressed = pressed;
  e.button = button;
  return e;
}

UiEvent UiEvent::mouse_motion(Vec2 at, Vec2 relative) {
  UiEvent e;
  e.type = Type::POINTER_MOTION;
  e.position = e.global_position = at;
  e.relative = relative;
  return e;
}

UiEvent UiEvent::mouse_wheel(Vec2 at, Vec2 steps) {
  UiEvent e;
  e.type = Type::WHEEL;
  e.position = e.global_position = at;
  e.wheel = steps;
  return e;
}

UiEvent UiEvent::key_event(int key, bool pressed, uint32_t actions) {
  UiEvent e;
  e.type = Type::KEY;
  e.key = key;
  e.pressed = pressed;
  e.actions = actions;
  return e;
}

UiEvent UiEvent::text_input(std::string text) {
  UiEvent e;
  e.type = Type::TEXT;
  e.text = std::move(text);
  e.pressed = true;
  return e;
}

UiEvent UiEvent::action(UiAction a, bool pressed) {
  UiEvent e;
  e.type = Type::ACTION;
  e.actions = uint32_t(a);
  e.pressed = pressed;
  return e;
}

}  // namespace engine::ui
