#include "src/core/input_source.h"

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include "engine/input/input.h"
#include "src/core/global.h"
#include "src/core/key_bindings.h"
#include "src/core/services.h"
#include "src/core/settings.h"

namespace game {

using engine::InputBinding;
using engine::InputEventType;

// Keeps tracking while the game is paused: the pause screen is played with it.
InputSource::InputSource() : engine::Node("InputSource") {
  set_process_mode(engine::ProcessMode::ALWAYS);
}

void InputSource::_enter_tree() {
  if (engine::Input* input = engine::Input::current(); input && input != input_) attach(*input);
}

void InputSource::attach(engine::Input& input) {
  input_ = &input;
  add_default_bindings(input.get_input_map());
  // The player's own bindings, now and whenever they change.
  const auto apply_bindings = [this] {
    if (input_) key_bindings::apply(input_->get_input_map(), settings(), global().session.controller_device);
  };
  apply_bindings();
  bindings_connection_ =
      global().settings_changed.connect([apply_bindings](const std::string& category, const std::string&) {
        if (category == key_bindings::SECTION) apply_bindings();
      });
  input_connection_ = input.input_event.connect(this, &InputSource::_on_input_event);
}

void InputSource::add_default_bindings(engine::InputMap& map) {
  // The screens' focus keys and buttons.
  map.add_default_ui_actions();
  struct Move {
    const char* action;
    int key;
    int scancode;
    int axis;
    float direction;
    int dpad;
  };
  const Move moves[] = {
      {"move_left", SDLK_LEFT, SDL_SCANCODE_A, engine::JOY_AXIS_LEFT_X, -1.0f, engine::JOY_BUTTON_DPAD_LEFT},
      {"move_right", SDLK_RIGHT, SDL_SCANCODE_D, engine::JOY_AXIS_LEFT_X, 1.0f,
       engine::JOY_BUTTON_DPAD_RIGHT},
      {"move_up", SDLK_UP, SDL_SCANCODE_W, engine::JOY_AXIS_LEFT_Y, -1.0f, engine::JOY_BUTTON_DPAD_UP},
      {"move_down", SDLK_DOWN, SDL_SCANCODE_S, engine::JOY_AXIS_LEFT_Y, 1.0f, engine::JOY_BUTTON_DPAD_DOWN},
  };
  for (const Move& m : moves) {
    map.action_add_event(m.action, InputBinding::key(m.key));
    // WASD by position, so that other keyboard layouts walk with the same keys.
    map.action_add_event(m.action, InputBinding::physical_key(m.scancode));
    map.action_add_event(m.action, InputBinding::joypad_axis(m.axis, m.direction));
    map.action_add_event(m.action, InputBinding::joypad_button(m.dpad));
  }
  const std::pair<const char*, std::pair<int, int>> buttons[] = {
      {"cast_ultimate", {SDLK_SPACE, engine::JOY_BUTTON_A}},
      {"pause", {SDLK_ESCAPE, engine::JOY_BUTTON_START}},
      {"ui_open_upgrade", {SDLK_u, engine::JOY_BUTTON_Y}},
      {"ui_select_prev", {SDLK_q, engine::JOY_BUTTON_LEFT_SHOULDER}},
      {"ui_select_next", {SDLK_e, engine::JOY_BUTTON_RIGHT_SHOULDER}},
  };
  for (const auto& [action, codes] : buttons) {
    map.action_add_event(action, InputBinding::key(codes.first));
    map.action_add_event(action, InputBinding::joypad_button(codes.second));
  }
  // The back key of phones and browsers pauses as Escape does.
  map.action_add_event("pause", InputBinding::key(SDLK_AC_BACK));
}

void InputSource::apply_cursor_rule(engine::Input& input, const engine::InputEvent& event) {
  if (event.is_joypad()) input.set_cursor_visible(false);
  if (event.type == InputEventType::MOUSE_BUTTON || event.type == InputEventType::MOUSE_MOTION) {
    input.set_cursor_visible(true);
  }
}

void InputSource::_on_input_event(const engine::InputEvent& event) {
  if (input_) apply_cursor_rule(*input_, event);
  switch (event.type) {
    case InputEventType::JOYPAD_BUTTON:
    case InputEventType::JOYPAD_MOTION:
      // Other pads (a second player's, a wheel) leave the source alone.
      if (event.device == global().session.controller_device) set_source(JOYPAD);
      break;
    case InputEventType::KEY:
      set_source(KEYBOARD);
      break;
    case InputEventType::SCREEN_TOUCH:
    case InputEventType::SCREEN_DRAG:
      set_source(TOUCH);
      break;
    default:
      break;
  }
}

void InputSource::set_source(SOURCE value) {
  if (source == value) return;
  source = value;
  input_source_changed.emit(value);
}

}  // namespace game
