#pragma once
// A one-line text input. The caret moves by characters (UTF-8 aware: never inside a
// code point) and, with Ctrl, by words, and to the ends with Home and End; Shift or a
// pointer drag selects; typing replaces the selection; Backspace and Delete remove a
// character (Ctrl: a word) or the selection; the clipboard keys are those of every
// text input. Enter emits `text_entered`; every edit by the player emits
// `text_changed`. Up, Down, Tab and Escape are left to focus navigation and popups.
//
// Positions in the API are columns: code points from the start of the text.

#include <string>

#include "engine/ui/text_input.h"

namespace engine::ui {

class LineEdit : public TextInput {
 public:
  explicit LineEdit(std::string name = {});

  // Replaces the text (no `text_changed`); the caret goes to the end.
  void set_text(std::string text);
  const std::string& get_text() const { return text_; }
  void clear() { set_text({}); }

  std::string placeholder_text;
  // The most code points the player can type; 0: no limit.
  size_t max_length = 0;

  size_t get_caret_column() const;
  void set_caret_column(size_t column);
  bool has_selection() const override { return anchor_ != caret_; }
  std::string get_selected_text() const override;
  // Selects [from, to) in columns, the caret at `to`.
  void select(size_t from, size_t to);
  void select_all() override;
  void deselect() { anchor_ = caret_; }
  // Also keeps the length limit and emits `text_changed`.
  void insert_text_at_caret(std::string_view text) override;

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "LineEdit"; }
  void _draw(Canvas& canvas) override;

  Signal<const std::string&> text_changed;
  Signal<const std::string&> text_entered;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _focus_exited() override;
  void _resized() override;

  bool handle_key(const UiEvent& event) override;
  void move_caret_to_point(Vec2 local, bool extend) override;
  void collapse_selection(bool to_end) override;
  void step_caret(bool forward, bool word, bool extend) override;
  bool delete_selection() override;

 private:
  // Moves the caret; with `extend` the selection grows, else it goes.
  void move_caret(size_t pos, bool extend);
  // Removes [from, to) (bytes) and emits `text_changed`.
  void erase(size_t from, size_t to);
  Rect2 inner_rect() const;
  void keep_caret_visible();

  std::string text_;
  size_t caret_ = 0;   // bytes
  size_t anchor_ = 0;  // the selection's other end (bytes)
  float scroll_ = 0.0f;
};

}  // namespace engine::ui
