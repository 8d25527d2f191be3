#pragma once
// The settings screen's controls tab: every game action with its two keys and its
// joypad button, each a button that captures a new one (BindingCapture); a line below
// says what is awaited, or names a conflict with swap and cancel beside it, and holds the
// reset to defaults. The rows follow the stored bindings, so a reset or a swap shows at once.
// As a tab's "controls" node, each row's control at index 1 is its first key.

#include <array>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/input_event.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "src/components/buttons/book_button.h"
#include "src/popup/settings_popup/binding_capture.h"

namespace game {

class ControlsTab : public engine::ui::VBoxContainer {
 public:
  static constexpr int SLOTS = BindingCapture::PAD_SLOT + 1;

  ControlsTab();

  const BindingCapture& get_capture() const { return capture_; }
  // The button of one slot of an action of key_bindings::actions().
  BookButton* get_slot_button(size_t action, int slot) const { return rows_[action].slots[size_t(slot)]; }
  BookButton* get_reset_button() const { return reset_; }
  BookButton* get_swap_button() const { return swap_; }
  BookButton* get_cancel_button() const { return cancel_; }
  engine::ui::Label* get_prompt() const { return prompt_; }

  // The prompt line changed its text (it may take another line).
  engine::Signal<> prompt_changed;

  // Ends a capture or a conflict without binding (the tab is left).
  void cancel_capture();

  void _on_slot_pressed(size_t action, int slot);
  void _on_reset_pressed();
  void _on_swap_pressed();
  void _on_cancel_pressed();

 protected:
  void _ready() override;
  void _exit_tree() override;

 private:
  struct Row {
    engine::ui::Label* caption = nullptr;
    std::array<BookButton*, SLOTS> slots{};
  };

  void refresh();
  void align_columns();
  void _on_input_event(const engine::InputEvent& event);
  // The focus back on the slot a capture began on.
  void focus_slot(const BindingCapture::Slot& slot);

  BindingCapture capture_;
  std::vector<Row> rows_;
  engine::ui::Label* prompt_ = nullptr;
  BookButton* reset_ = nullptr;
  BookButton* swap_ = nullptr;
  BookButton* cancel_ = nullptr;
  engine::ScopedConnection input_connection_;
};

}  // namespace game
