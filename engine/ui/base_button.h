#pragma once
// What every pressable control shares. A press comes from the pointer (by default
// the button fires when released over it), from "ui_accept" while it has the focus,
// or from `press()`. In toggle mode each press flips `is_pressed()`; in a button
// group a press on the button that is on is ignored. A disabled button ignores
// every press and refuses the focus.
//
// Signals: `button_down` when a press begins, `button_up` when it ends (released
// anywhere), `pressed` when the button fires, `toggled(on)` when the toggle state
// changes (by press or by `set_pressed`).
//
// Subclasses that override `_gui_input`, `_focus_exited` or `_visibility_changed`
// call these versions too: they run the presses and end them.

#include <memory>

#include "engine/ui/button_group.h"
#include "engine/ui/control.h"

namespace engine::ui {

class BaseButton : public Control {
 public:
  enum class ActionMode {
    PRESS,    // fires when the press begins
    RELEASE,  // fires when it ends over the button
  };
  // The look to draw: what a player sees the button doing.
  enum class DrawMode { NORMAL, HOVER, PRESSED, HOVER_PRESSED, DISABLED };

  explicit BaseButton(std::string name = {});
  ~BaseButton() override;

  void set_disabled(bool disabled);
  bool is_disabled() const { return disabled_; }

  bool toggle_mode = false;
  ActionMode action_mode = ActionMode::RELEASE;
  // Turns the toggle state on or off; emits `toggled` (not `pressed`) when it changes.
  void set_pressed(bool on);
  void set_pressed_no_signal(bool on);
  // Toggle mode: whether it is on. Otherwise: whether a press is being held over it.
  bool is_pressed() const;
  // A press has begun and not ended (what a screen reads to tell a click from a
  // focus move).
  bool is_pressing() const { return press_attempt_; }

  // Fires as a full press would (down, fire, up), unless disabled.
  void press();

  void set_button_group(std::shared_ptr<ButtonGroup> group);
  const std::shared_ptr<ButtonGroup>& get_button_group() const { return group_; }

  DrawMode get_draw_mode() const;
  bool can_take_focus() const override;

  Signal<> pressed;
  Signal<> button_down;
  Signal<> button_up;
  Signal<bool> toggled;

 protected:
  void _gui_input(const UiEvent& event) override;
  void _focus_exited() override;
  void _visibility_changed() override;
  // Hooks for subclasses, run before the signals.
  virtual void _pressed() {}
  virtual void _toggled(bool /*on*/) {}

 private:
  friend class ButtonGroup;
  void begin_press();
  void end_press(bool fire);
  void fire();
  void cancel_press();

  bool disabled_ = false;
  bool toggled_on_ = false;
  bool press_attempt_ = false;
  bool pressing_inside_ = false;
  bool press_from_key_ = false;
  std::shared_ptr<ButtonGroup> group_;
};

}  // namespace engine::ui
