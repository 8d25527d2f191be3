#pragma once
// A multi-line text editor (the wave editor's JSON editor). Besides what every text
// input does, the caret moves by lines, pages, line ends (Home/End) and the text's ends
// (Ctrl+Home/End), and Left and Right cross line breaks. Typing, Enter (which keeps the
// line's indentation), Tab, Backspace, Delete and the clipboard keys edit it and emit
// `text_changed`. It draws a gutter of line numbers, the caret's line
// highlighted, every other occurrence of the selected word, colours from
// `syntax_highlighter`, and a blinking caret; it scrolls to keep the caret in view.
// With `folding`, a line that opens a bracket block ("{" or "[" last) gets a marker in
// the gutter: a click on it hides the block's lines (and shows them again); a caret
// that moves into a hidden line, or any edit, opens the folds again. Escape is left
// to the popup around it.
//
// Lines and columns in the API count from 0; columns are code points.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text_input.h"

namespace engine::ui {

class TextEdit : public TextInput {
 public:
  // A stretch [begin, end) of a line's bytes in one colour.
  struct ColorSpan {
    size_t begin;
    size_t end;
    Color color;
  };
  // Fills `spans` (emptied before the call) for one line; bytes not covered keep the
  // theme's "font_color".
  using SyntaxHighlighter = std::function<void(std::string_view line, std::vector<ColorSpan>& spans)>;

  explicit TextEdit(std::string name = {});

  // Replaces the text (no `text_changed`); the caret goes to the start.
  void set_text(std::string_view text);
  std::string get_text() const;
  int get_line_count() const { return int(lines_.size()); }
  const std::string& get_line(int line) const { return lines_[size_t(line)]; }

  int get_caret_line() const { return caret_.line; }
  size_t get_caret_column() const;
  void set_caret(int line, size_t column);
  bool has_selection() const override { return !(anchor_ == caret_); }
  std::string get_selected_text() const override;
  void select(int from_line, size_t from_column, int to_line, size_t to_column);
  void select_all() override;
  void deselect() { anchor_ = caret_; }
  // "\n" breaks lines.
  void insert_text_at_caret(std::string_view text) override;

  bool show_line_numbers = true;
  bool highlight_current_line = true;
  bool highlight_all_occurrences = true;
  bool folding = false;
  SyntaxHighlighter syntax_highlighter;

  // The last line of the bracket block `line` opens; -1 when it opens none.
  int get_fold_end(int line) const;
  bool is_folded(int line) const;
  // Folds or unfolds the block `line` opens (nothing when it opens none).
  void toggle_fold(int line);
  void unfold_all() { folds_.clear(); }
  // Hidden inside a fold.
  bool is_line_hidden(int line) const;

  // The first line shown.
  int get_first_visible_line() const { return line_of_row(first_row_); }
  // How many lines the view has room for.
  int get_visible_line_count() const;

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "TextEdit"; }
  void _draw(Canvas& canvas) override;

  Signal<> text_changed;

 protected:
  // The wheel scrolls; a press on a fold marker folds or unfolds.
  void _gui_input(const UiEvent& event) override;

  bool handle_key(const UiEvent& event) override;
  void move_caret_to_point(Vec2 local, bool extend) override;
  void collapse_selection(bool to_end) override;
  void step_caret(bool forward, bool word, bool extend) override;
  bool delete_selection() override;

 private:
  struct Pos {
    int line = 0;
    size_t byte = 0;
    bool operator==(const Pos&) const = default;
    bool operator<(const Pos& o) const { return line != o.line ? line < o.line : byte < o.byte; }
  };

  void move_caret(Pos to, bool extend, bool keep_x = false);
  void erase(Pos from, Pos to);
  Pos prev_pos(Pos p, bool word) const;
  Pos next_pos(Pos p, bool word) const;
  Pos vertical(Pos p, int lines) const;
  // Rows are the lines left shown by the folds, counted from the top.
  int row_of(int line) const;
  int line_of_row(int row) const;
  int row_count() const;
  // The next shown line after `line` (get_line_count() when none).
  int next_shown(int line) const;
  Pos pos_at(Vec2 local) const;
  Rect2 text_rect() const;
  float gutter_width() const;
  float fold_column_width() const { return folding ? 7.0f : 0.0f; }
  float line_height() const;
  void keep_caret_visible();
  // The selected word, when the selection is one word on one line (for occurrences).
  std::string_view selected_word() const;

  std::vector<std::string> lines_{std::string{}};
  Pos caret_;
  Pos anchor_;
  float wanted_x_ = 0.0f;  // where up and down aim, across lines of other lengths
  int first_row_ = 0;
  // Folded blocks: first and last line.
  std::vector<std::pair<int, int>> folds_;
  float h_scroll_ = 0.0f;
  std::vector<ColorSpan> spans_;  // reused for every line drawn
};

}  // namespace engine::ui
