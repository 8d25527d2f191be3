#pragma once
// A control shown over the others until closed: a screen, a dialog, a drop-down
// list. While a modal popup is open, presses outside it reach nothing below, and the
// keys move the focus only inside it. It closes by `hide()`, by "ui_cancel" when
// `hide_on_cancel`, or by a press outside when `hide_on_outside_press`; when it closes
// the focus goes back to the control that had it before it opened.
//
// A plain `show()` opens it too; the popup_* calls also place it (screen space),
// and place it the same way again when the screen changes size. Containers leave
// popups alone (they are top-level), so a popup can sit anywhere in a layout. Its
// children are placed by their anchors; its minimum size is that of its largest
// child, which `popup_centered` uses.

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
  // Shows with `size` (the minimum size when zero) in the middle of the screen. A
  // size is cut to the screen's, never below the minimum size.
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
  // The screen changed size while the popup is open: it is placed as it was opened
  // (centred again, or kept on the screen at its point); anchored ones follow by
  // themselves. Runs before the new layout.
  virtual void _screen_resized();
  // Centres it at `size` (its minimum when smaller) without opening it.
  void place_centered(Vec2 size);

 private:
  friend class Gui;
  enum class Placement { AS_IS, CENTERED, AT };
  void open_with_rect(Rect2 screen_rect);
  Vec2 screen() const;
  Vec2 fitted_size(Vec2 size) const;
  Rect2 kept_on_screen(Vec2 screen_position, Vec2 size) const;
  void place(Rect2 screen_rect);

  Handle<Control> focus_before_;
  Placement placement_ = Placement::AS_IS;
  Vec2 placed_at_;
  Vec2 placed_size_;
};

}  // namespace engine::ui
