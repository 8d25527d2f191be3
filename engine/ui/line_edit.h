#pragma once
// A one-line text input. The caret moves by characters (UTF-8 aware: never inside a
// code point) and, with Ctrl, by words; Shift or a pointer drag selects; typing
// replaces the selection; Backspace and Delete remove a character (Ctrl: a word) or
// the selection; Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V select all and use the
// clipboard. Enter emits `text_entered`; every edit by the player emits
// `text_changed`. Up, Down, Tab and Escape are left to focus navigation and popups.
//
// Positions in the API are columns: code points from the start of the text.

#include <string>

#include "engine/ui/control.h"

namespace engine::ui {

class LineEdit : public Control {
 public:
  explicit LineEdit(std::string name = {});

  // Replaces the text (no `text_changed`); the caret goes to the end.
  void set_text(std::string text);
  const std::string& get_text() const { return text_; }
  void clear() { set_text({}); }

  std::string placeholder_text;
  // The most code points the player can type; 0: no limit.
  size_t max_length = 0;
  bool editable = true;

  size_t get_caret_column() const;
  void set_caret_column(size_t column);
  bool has_selection() const { return anchor_ != caret_; }
  std::string get_selected_text() const;
  // Selects [from, to) in columns, the caret at `to`.
  void select(size_t from, size_t to);
  void select_all();
  void deselect() { anchor_ = caret_; }
  // Types `text` at the caret as the player would (selection replaced, limit kept,
  // `text_changed` emitted).
  void insert_text_at_caret(std::string_view text);

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "LineEdit"; }
  void _draw(Canvas& canvas) override;

  Signal<const std::string&> text_changed;
  Signal<const std::string&> text_entered;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _gui_input(const UiEvent& event) override;
  void _focus_entered() override;
  void _focus_exited() override;
  void _resized() override;

 private:
  bool handle_key(const UiEvent& event);
  // Moves the caret; with `extend` the selection grows, else it goes.
  void move_caret(size_t pos, bool extend);
  // Removes [from, to) (bytes) and emits `text_changed`.
  void erase(size_t from, size_t to);
  bool delete_selection();
  Rect2 inner_rect() const;
  size_t pos_at(float local_x) const;
  void keep_caret_visible();
  void restart_blink();

  std::string text_;
  size_t caret_ = 0;   // bytes
  size_t anchor_ = 0;  // the selection's other end (bytes)
  float scroll_ = 0.0f;
  bool dragging_ = false;
  double blink_start_ = 0.0;
};

}  // namespace engine::ui
