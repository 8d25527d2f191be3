#pragma once
// A control shown over the others until closed: a screen, a dialog, a drop-down
// list. While a modal popup is open, presses outside it reach nothing below, and the
// keys move the focus only inside it. It closes by `hide()`, by "ui_cancel" when
// `hide_on_cancel`, or by a press outside when `hide_on_outside_press`; when it closes
// the focus goes back to the control that had it before it opened.
//
// A plain `show()` opens it too; the popup_* calls also place it (screen space).
// Containers leave popups alone (they are top-level), so a popup can sit anywhere
// in a layout. Its children are placed by their anchors; its minimum size is that of
// its largest child, which `popup_centered` uses.

#include "engine/ui/control.h"

namespace engine::ui {

class Popup : public Control {
 public:
  explicit Popup(std::string name = {});

  bool modal = true;
  bool hide_on_cancel = true;
  bool hide_on_outside_press = false;

  // Shows at the current rect.
  void popup();
  // Shows with `size` (the minimum size when zero) in the middle of the screen.
  void popup_centered(Vec2 size = {});
  // Shows at its minimum size with the top-left corner at `screen_position`, moved
  // in so that it stays on the screen.
  void popup_at(Vec2 screen_position, Vec2 size = {});
  bool is_open() const { return visible && is_inside_tree(); }

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "Popup"; }
  void _draw(Canvas& canvas) override;

  Signal<> about_to_show;
  Signal<> popup_hide;

 protected:
  void _visibility_changed() override;

 private:
  friend class Gui;
  void open_with_rect(Rect2 screen_rect);
  Handle<Control> focus_before_;
};

}  // namespace engine::ui
