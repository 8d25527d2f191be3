#include "src/core/input_source.h"

#include "engine/input/input.h"
#include "src/core/global.h"
#include "src/core/key_bindings.h"
#include "src/core/services.h"
#include "src/core/settings.h"

namespace game {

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
  // The screens' focus keys and buttons.
  input.get_input_map().add_default_ui_actions();
  // The game's actions: the player's own bindings (or the defaults), now and whenever
  // they change.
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
