/*
 * Routes interface events to the caret and selection operations that a subclass implements, and
 * keeps just the drag flag and the blink's start time itself. A key press goes to the subclass's
 * handle_key, which can call the arrow and clipboard helpers here; their result decides whether
 * the event is accepted. Focus changes restart the blink, end a drag and switch the platform's
 * text input.
 */
#include "engine/ui/text_input.h"

#include <SDL.h>

#include <cmath>

#include "engine/ui/clipboard.h"
#include "engine/ui/gui.h"

namespace engine::ui {

TextInput::TextInput(std::string name) : Control(std::move(name)) {
  focus_mode = FocusMode::ALL;
}

void TextInput::_gui_input(const UiEvent& event) {
  switch (event.type) {
    case UiEvent::Type::POINTER_BUTTON:
      // Other buttons leave the event unaccepted and the drag flag untouched.
      if (event.button != MOUSE_BUTTON_LEFT) return;
      dragging_ = event.pressed;
      if (event.pressed) move_caret_to_point(event.position, event.shift);
      accept_event();
      return;
    case UiEvent::Type::POINTER_MOTION:
      if (dragging_) move_caret_to_point(event.position, true);
      accept_event();
      return;
    case UiEvent::Type::TEXT:
      if (editable) insert_text_at_caret(event.text);
      accept_event();
      return;
    case UiEvent::Type::KEY:
      if (event.pressed && handle_key(event)) accept_event();
      return;
    default:
      return;
  }
}

bool TextInput::handle_arrow_key(const UiEvent& e) {
  if (e.key != SDLK_LEFT && e.key != SDLK_RIGHT) return false;
  const bool forward = e.key == SDLK_RIGHT;
  if (has_selection() && !e.shift) {
    collapse_selection(forward);
  } else {
    step_caret(forward, e.ctrl, e.shift);
  }
  return true;
}

bool TextInput::handle_clipboard_key(const UiEvent& e) {
  if (!e.ctrl) return false;
  switch (e.key) {
    case SDLK_a:
      select_all();
      return true;
    case SDLK_c:
      if (has_selection()) clipboard::set(get_selected_text());
      return true;
    case SDLK_x:
      if (has_selection() && editable) {
        // The copy comes first, since the deletion takes away the text to be copied.
        clipboard::set(get_selected_text());
        delete_selection();
      }
      return true;
    case SDLK_v:
      if (editable) insert_text_at_caret(clipboard::get());
      return true;
    default:
      return false;
  }
}

void TextInput::restart_blink() {
  if (const Gui* gui = get_gui()) blink_start_ = gui->get_time();
}

bool TextInput::is_caret_blink_on() const {
  const Gui* gui = get_gui();
  const double since = gui ? gui->get_time() - blink_start_ : 0.0;
  // At 1.3 s the remainder is 0.3, so the caret shows; at 1.7 s it hides. Without a Gui the time
  // counts as 0 and the caret shows.
  return std::fmod(since, 1.0) < 0.5;
}

void TextInput::_focus_entered() {
  restart_blink();
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void TextInput::_focus_exited() {
  // A release may never arrive once the focus is gone; a flag left set would let later motion
  // extend the selection.
  dragging_ = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace engine::ui
