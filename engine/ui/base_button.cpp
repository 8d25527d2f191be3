/*
 * Turns pointer, key and direct presses into one cycle of begin_press, then end_press or
 * cancel_press, with press_attempt_ set for as long as it lasts. fire() runs from begin_press or
 * end_press depending on action_mode, and in toggle mode flips the state before `pressed` goes
 * out. press_from_key_ keeps the two input sources apart, so a key press isn't ended by a pointer
 * release.
 */
#include "engine/ui/base_button.h"

namespace engine::ui {

BaseButton::BaseButton(std::string name) : Control(std::move(name)) {
  focus_mode = FocusMode::ALL;
}

BaseButton::~BaseButton() {
  if (group_) group_->remove(this);
}

void BaseButton::set_disabled(bool disabled) {
  disabled_ = disabled;
  if (disabled) cancel_press();
}

bool BaseButton::can_take_focus() const {
  return !disabled_ && Control::can_take_focus();
}

bool BaseButton::is_pressed() const {
  // Dragging off a held plain button makes this false while is_pressing() stays true.
  return toggle_mode ? toggled_on_ : press_attempt_ && pressing_inside_;
}

void BaseButton::set_pressed_no_signal(bool on) {
  toggled_on_ = on;
  if (on && group_) group_->turn_off_others(this);
}

void BaseButton::set_pressed(bool on) {
  if (!toggle_mode || toggled_on_ == on) return;
  set_pressed_no_signal(on);
  _toggled(on);
  toggled.emit(on);
}

void BaseButton::set_button_group(std::shared_ptr<ButtonGroup> group) {
  if (group_) group_->remove(this);
  group_ = std::move(group);
  if (group_) group_->add(this);
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
  if (disabled_) return DrawMode::DISABLED;
  // Comes before the toggle state, so a toggle looks pressed while held even if is_pressed() is
  // still false.
  if (press_attempt_ && pressing_inside_) return DrawMode::PRESSED;
  if (toggle_mode && toggled_on_) return is_hovered() ? DrawMode::HOVER_PRESSED : DrawMode::PRESSED;
  return is_hovered() ? DrawMode::HOVER : DrawMode::NORMAL;
}

void BaseButton::press() {
  if (disabled_) return;
  begin_press();
  end_press(true);
}

void BaseButton::begin_press() {
  // A toggle that is on in a group can't be turned off by hand: the press is void.
  if (toggle_mode && toggled_on_ && group_) return;
  press_attempt_ = true;
  pressing_inside_ = true;
  button_down.emit();
  if (action_mode == ActionMode::PRESS) fire();
}

void BaseButton::end_press(bool over) {
  if (!press_attempt_) return;
  // With ActionMode::PRESS begin_press has already fired, so the release just ends the press.
  const bool fires = action_mode == ActionMode::RELEASE && over;
  press_attempt_ = false;
  press_from_key_ = false;
  if (fires) fire();
  button_up.emit();
}

void BaseButton::cancel_press() {
  if (!press_attempt_) return;
  press_attempt_ = false;
  press_from_key_ = false;
  button_up.emit();
}

void BaseButton::fire() {
  // Handlers of `toggled` or the group's `pressed` may destroy this button; the handle is tested
  // after them, before members are used again.
  const Handle<BaseButton> alive{this};
  if (toggle_mode) {
    set_pressed(!toggled_on_);
    if (!alive) return;
    if (group_ && toggled_on_) group_->pressed.emit(this);
  }
  if (!alive) return;
  _pressed();
  pressed.emit();
}

void BaseButton::_gui_input(const UiEvent& event) {
  if (disabled_) return;
  if (event.type == UiEvent::Type::POINTER_BUTTON && event.button == MOUSE_BUTTON_LEFT) {
    if (event.pressed) {
      press_from_key_ = false;
      begin_press();
    } else if (press_attempt_ && !press_from_key_) {
      end_press(pressing_inside_ && has_point(event.position));
    }
    accept_event();
    return;
  }
  if (event.type == UiEvent::Type::POINTER_MOTION && press_attempt_ && !press_from_key_) {
    pressing_inside_ = has_point(event.position);
    return;
  }
  if (event.is_action(UiAction::ACCEPT) &&
      (event.type == UiEvent::Type::KEY || event.type == UiEvent::Type::ACTION)) {
    if (event.echo) {
      accept_event();
      return;
    }
    if (event.pressed && !press_attempt_) {
      begin_press();
      // Copied rather than set to true, since begin_press may have refused the press.
      press_from_key_ = press_attempt_;
    } else if (!event.pressed && press_attempt_ && press_from_key_) {
      end_press(true);
    }
    accept_event();
  }
}

void BaseButton::_focus_exited() {
  // A key press depends on the focus; a pointer press goes on without it.
  if (press_from_key_) cancel_press();
}

void BaseButton::_visibility_changed() {
  if (!visible) cancel_press();
}

}  // namespace engine::ui
