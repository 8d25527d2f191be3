#pragma once
// What the one-line and the multi-line text inputs share: the clipboard keys (Ctrl+A,
// Ctrl+C, Ctrl+X, Ctrl+V), Left and Right (a selection without Shift collapses to its
// near end, else the caret steps by a character or, with Ctrl, a word; Shift extends
// the selection), a pointer press that places the caret and a drag that selects, typed
// text, the blinking caret, and the platform's text input (the on-screen keyboard of
// touch devices) while the input has the focus.
//
// Subclasses that override `_gui_input`, `_focus_entered` or `_focus_exited` call these
// versions too.

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace engine::ui {

class TextInput : public Control {
 public:
  bool editable = true;

  virtual bool has_selection() const = 0;
  virtual std::string get_selected_text() const = 0;
  virtual void select_all() = 0;
  // Types `text` at the caret as the player would (the selection replaced).
  virtual void insert_text_at_caret(std::string_view text) = 0;

 protected:
  explicit TextInput(std::string name);

  void _gui_input(const UiEvent& event) override;
  void _focus_entered() override;
  void _focus_exited() override;

  // A pressed key the input uses; true when it did.
  virtual bool handle_key(const UiEvent& event) = 0;
  // Moves the caret to the pointer at `local`; with `extend` the selection grows.
  virtual void move_caret_to_point(Vec2 local, bool extend) = 0;
  // Moves the caret to the selection's start or end, the selection gone.
  virtual void collapse_selection(bool to_end) = 0;
  // One character or word forward or back; with `extend` the selection grows.
  virtual void step_caret(bool forward, bool word, bool extend) = 0;
  // Removes the selection; false when there was none.
  virtual bool delete_selection() = 0;

  // Left and Right; true for those keys.
  bool handle_arrow_key(const UiEvent& event);
  // The clipboard keys (Ctrl held); true for those keys.
  bool handle_clipboard_key(const UiEvent& event);

  // The caret shows half a second, hides half a second, and shows again after each move.
  void restart_blink();
  bool is_caret_blink_on() const;

 private:
  bool dragging_ = false;
  double blink_start_ = 0.0;
};

}  // namespace engine::ui
