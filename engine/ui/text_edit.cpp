/*
 * Keeps the text as a vector of lines without their breaks and edits it through a caret and an
 * anchor, each a line and a byte offset; the selection is what lies between them. Caret moves from
 * keys and clicks go through move_caret, which opens folds over the caret and scrolls it into
 * view. Scrolling and hit testing count rows, the lines that folds leave shown, which row_of and
 * line_of_row convert. Edits drop every fold, because folds store line numbers, and, apart from
 * set_text, emit text_changed after the lines and caret agree again.
 */
#include "engine/ui/text_edit.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "engine/text/utf8.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_cursor.h"

namespace engine::ui {

namespace tc = text_cursor;

namespace {

// Works on single bytes: each byte of a multi-byte character is 0x80 or more, so it counts as part
// of a word without decoding.
bool word_byte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return c == '_' || u >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The text without carriage returns and other controls but tabs and line breaks.
std::string clean(std::string_view text) {
  std::string out;
  for (size_t p = 0; p < text.size();) {
    const char32_t c = utf8::decode(text, p);
    if (c == '\n' || c == '\t' || (c >= 0x20 && c != 0x7F)) utf8::append(out, c);
  }
  return out;
}

// Gives at least one line even for empty text, and a final break leaves an empty line after it:
// "a\n" becomes "a" and "". Code that indexes the caret's line or uses lines_.back() relies on
// this.
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines{std::string{}};
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace

TextEdit::TextEdit(std::string name) : TextInput(std::move(name)) {}

// The caret, scroll and folds all refer to the old lines, so they are reset along with them.
void TextEdit::set_text(std::string_view text) {
  lines_ = split_lines(clean(text));
  caret_ = anchor_ = {};
  first_row_ = 0;
  h_scroll_ = 0.0f;
  folds_.clear();
}

std::string TextEdit::get_text() const {
  std::string out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i) out += '\n';
    out += lines_[i];
  }
  return out;
}

size_t TextEdit::get_caret_column() const {
  return tc::column_of(lines_[size_t(caret_.line)], caret_.byte);
}

void TextEdit::set_caret(int line, size_t column) {
  line = std::clamp(line, 0, get_line_count() - 1);
  move_caret({line, tc::pos_of_column(lines_[size_t(line)], column)}, false);
}

std::string TextEdit::get_selected_text() const {
  const Pos a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
  if (a.line == b.line) return lines_[size_t(a.line)].substr(a.byte, b.byte - a.byte);
  std::string out = lines_[size_t(a.line)].substr(a.byte);
  for (int l = a.line + 1; l < b.line; ++l) out += "\n" + lines_[size_t(l)];
  return out + "\n" + lines_[size_t(b.line)].substr(0, b.byte);
}

void TextEdit::select(int from_line, size_t from_column, int to_line, size_t to_column) {
  from_line = std::clamp(from_line, 0, get_line_count() - 1);
  to_line = std::clamp(to_line, 0, get_line_count() - 1);
  anchor_ = {from_line, tc::pos_of_column(lines_[size_t(from_line)], from_column)};
  caret_ = {to_line, tc::pos_of_column(lines_[size_t(to_line)], to_column)};
  keep_caret_visible();
}

void TextEdit::select_all() {
  anchor_ = {};
  caret_ = {get_line_count() - 1, lines_.back().size()};
}

void TextEdit::move_caret(Pos to, bool extend, bool keep_x) {
  caret_ = to;
  // Must come before keep_caret_visible, which counts rows by the folds. A caret on a fold's first
  // line leaves it closed, since that line is still shown.
  std::erase_if(
      folds_, [&](const std::pair<int, int>& f) { return caret_.line > f.first && caret_.line <= f.second; });
  if (!extend) anchor_ = caret_;
  if (!keep_x) {
    const auto& font = get_theme_font();
    wanted_x_ = font ? tc::x_of(*font, lines_[size_t(caret_.line)], caret_.byte) : 0.0f;
  }
  keep_caret_visible();
  restart_blink();
}

void TextEdit::erase(Pos from, Pos to) {
  if (!(from < to)) return;
  std::string& first = lines_[size_t(from.line)];
  // Copied before the cut, because both ends may be on the same line.
  const std::string tail = lines_[size_t(to.line)].substr(to.byte);
  first.erase(from.byte);
  first += tail;
  lines_.erase(lines_.begin() + from.line + 1, lines_.begin() + to.line + 1);
  folds_.clear();
  move_caret(from, false);
  text_changed.emit();
}

bool TextEdit::delete_selection() {
  if (!has_selection()) return false;
  erase(std::min(caret_, anchor_), std::max(caret_, anchor_));
  return true;
}

// Replaces the selection, if there is one, with the cleaned text. The selection is cut out here
// and not through erase, so that a replacement emits text_changed once instead of twice.
void TextEdit::insert_text_at_caret(std::string_view typed) {
  const std::string text = clean(typed);
  const bool replaced = has_selection();
  folds_.clear();
  if (replaced) {
    const Pos a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
    std::string& first = lines_[size_t(a.line)];
    first = first.substr(0, a.byte) + lines_[size_t(b.line)].substr(b.byte);
    lines_.erase(lines_.begin() + a.line + 1, lines_.begin() + b.line + 1);
    caret_ = anchor_ = a;
  }
  if (text.empty()) {
    if (replaced) text_changed.emit();
    return;
  }
  std::vector<std::string> pieces = split_lines(text);
  std::string& line = lines_[size_t(caret_.line)];
  // The part after the caret is set aside and joined to the last piece: "x\ny" put between "ab"
  // and "cd" gives "abx" and "ycd", with the caret after the y.
  const std::string tail = line.substr(caret_.byte);
  line.erase(caret_.byte);
  line += pieces.front();
  Pos end{caret_.line, line.size()};
  // `line` must not be used from here on, since inserting may move the strings and leave the
  // reference dangling.
  for (size_t i = 1; i < pieces.size(); ++i) {
    lines_.insert(lines_.begin() + caret_.line + int(i), pieces[i]);
    end = {caret_.line + int(i), pieces[i].size()};
  }
  lines_[size_t(end.line)] += tail;
  move_caret(end, false);
  text_changed.emit();
}

// A word step stops at the line's start, and crossing to the line above takes another step. At the
// start of the text the position comes back unchanged, so Backspace erases an empty range there.
TextEdit::Pos TextEdit::prev_pos(Pos p, bool word) const {
  if (p.byte == 0) return p.line > 0 ? Pos{p.line - 1, lines_[size_t(p.line - 1)].size()} : p;
  const std::string& line = lines_[size_t(p.line)];
  return {p.line, word ? tc::prev_word(line, p.byte) : tc::prev_char(line, p.byte)};
}

TextEdit::Pos TextEdit::next_pos(Pos p, bool word) const {
  const std::string& line = lines_[size_t(p.line)];
  if (p.byte >= line.size()) return p.line + 1 < get_line_count() ? Pos{p.line + 1, 0} : p;
  return {p.line, word ? tc::next_word(line, p.byte) : tc::next_char(line, p.byte)};
}

// Moves by shown rows and aims for wanted_x_. When the clamp leaves the caret on its own line, it
// goes to that line's start or end instead, as with Up on the first row.
TextEdit::Pos TextEdit::vertical(Pos p, int lines) const {
  const int line = line_of_row(std::clamp(row_of(p.line) + lines, 0, row_count() - 1));
  if (line == p.line) return lines < 0 ? Pos{line, 0} : Pos{line, lines_[size_t(line)].size()};
  const auto& font = get_theme_font();
  return {line, font ? tc::pos_at_x(*font, lines_[size_t(line)], wanted_x_) : 0};
}

void TextEdit::collapse_selection(bool to_end) {
  move_caret(to_end ? std::max(caret_, anchor_) : std::min(caret_, anchor_), false);
}

void TextEdit::step_caret(bool forward, bool word, bool extend) {
  move_caret(forward ? next_pos(caret_, word) : prev_pos(caret_, word), extend);
}

bool TextEdit::handle_key(const UiEvent& e) {
  if (handle_arrow_key(e)) return true;
  const bool shift = e.shift;
  // With 10 rows in view a page is 9, so paging down from the last row leaves that row at the top.
  const int page = std::max(1, get_visible_line_count() - 1);
  switch (e.key) {
    case SDLK_UP:
      move_caret(vertical(caret_, -1), shift, true);
      return true;
    case SDLK_DOWN:
      move_caret(vertical(caret_, 1), shift, true);
      return true;
    case SDLK_PAGEUP:
      move_caret(vertical(caret_, -page), shift, true);
      return true;
    case SDLK_PAGEDOWN:
      move_caret(vertical(caret_, page), shift, true);
      return true;
    case SDLK_HOME:
      move_caret(e.ctrl ? Pos{} : Pos{caret_.line, 0}, shift);
      return true;
    case SDLK_END:
      move_caret(e.ctrl ? Pos{get_line_count() - 1, lines_.back().size()}
                        : Pos{caret_.line, lines_[size_t(caret_.line)].size()},
                 shift);
      return true;
    default:
      break;
  }
  if (e.ctrl) return handle_clipboard_key(e);
  if (!editable) return e.key >= SDLK_SPACE && e.key < SDLK_DELETE;
  switch (e.key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: {
      // The new line starts as indented as the one it leaves.
      const std::string& line = lines_[size_t(caret_.line)];
      // The caret's own position caps the indentation: with four leading spaces and the caret
      // after two, the new line gets two. On a blank line the search finds nothing and the cap
      // alone decides.
      const size_t indent = std::min(line.find_first_not_of(" \t"), caret_.byte);
      insert_text_at_caret("\n" + line.substr(0, indent == std::string::npos ? line.size() : indent));
      return true;
    }
    case SDLK_TAB:
      insert_text_at_caret("\t");
      return true;
    case SDLK_BACKSPACE:
      if (!delete_selection()) erase(prev_pos(caret_, false), caret_);
      return true;
    case SDLK_DELETE:
      if (!delete_selection()) erase(caret_, next_pos(caret_, false));
      return true;
    default:
      break;
  }
  return !e.alt && e.key >= SDLK_SPACE && e.key < SDLK_DELETE;
}

void TextEdit::_gui_input(const UiEvent& event) {
  if (event.type == UiEvent::Type::WHEEL) {
    const int max_first = std::max(0, row_count() - get_visible_line_count());
    first_row_ = std::clamp(first_row_ - 3 * int(event.wheel.y), 0, max_first);
    accept_event();
    return;
  }
  if (folding && event.is_left_press()) {
    const float text_x = text_rect().position.x;
    // The strip starts two pixels left of the fold column and ends where the text begins. The
    // press is accepted here and does not reach the base class.
    if (event.position.x < text_x && event.position.x >= text_x - fold_column_width() - 2.0f) {
      toggle_fold(pos_at(event.position).line);
      accept_event();
      return;
    }
  }
  TextInput::_gui_input(event);
}

void TextEdit::move_caret_to_point(Vec2 local, bool extend) {
  move_caret(pos_at(local), extend);
}

float TextEdit::line_height() const {
  const auto& font = get_theme_font();
  return font ? font->line_height() : 1.0f;
}

float TextEdit::gutter_width() const {
  const auto& font = get_theme_font();
  if (!show_line_numbers || !font) return fold_column_width();
  const int digits = int(std::to_string(get_line_count()).size());
  // Room for at least two digits keeps the width the same for 9 and 10 lines. With 120 lines,
  // digits 6 wide and folding on, it is 18 + 6 + 7 = 31.
  return float(std::max(2, digits)) * tc::advance(*font, '0') + 6.0f + fold_column_width();
}

// Looks for the bracket that closes the last one on the line. A line ending in "{", then a line
// "[1]", then "}" take the depth through 1, 2, 1 and 0, and the third line is the result. Both
// kinds of bracket share one depth, and a block that is never closed gives -1.
int TextEdit::get_fold_end(int line) const {
  if (line < 0 || line >= get_line_count()) return -1;
  const std::string& text = lines_[size_t(line)];
  const size_t last = text.find_last_not_of(" \t");
  if (last == std::string::npos || (text[last] != '{' && text[last] != '[')) return -1;
  // Count brackets (outside strings) from the opening one to its match.
  int depth = 0;
  for (int l = line; l < get_line_count(); ++l) {
    const std::string& t = lines_[size_t(l)];
    bool in_string = false;
    for (size_t i = l == line ? last : 0; i < t.size(); ++i) {
      const char c = t[i];
      if (in_string) {
        if (c == '\\')
          ++i;
        else if (c == '"')
          in_string = false;
      } else if (c == '"') {
        in_string = true;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (--depth == 0) return l > line ? l : -1;
      }
    }
  }
  return -1;
}

bool TextEdit::is_folded(int line) const {
  return std::any_of(folds_.begin(), folds_.end(),
                     [line](const std::pair<int, int>& f) { return f.first == line; });
}

void TextEdit::toggle_fold(int line) {
  if (is_folded(line)) {
    std::erase_if(folds_, [line](const std::pair<int, int>& f) { return f.first == line; });
  } else if (const int end = get_fold_end(line); end > line) {
    folds_.emplace_back(line, end);
    // A caret or selection end inside goes to the fold's first line.
    if (caret_.line > line && caret_.line <= end) caret_ = anchor_ = {line, lines_[size_t(line)].size()};
    // If the caret was inside, both ends have moved by now; an anchor that alone was inside joins
    // the caret, and the selection ends.
    if (anchor_.line > line && anchor_.line <= end) anchor_ = caret_;
  }
  first_row_ = std::clamp(first_row_, 0, std::max(0, row_count() - 1));
}

// The first line of a fold stays visible, but its last, with the closing bracket, is hidden.
bool TextEdit::is_line_hidden(int line) const {
  return std::any_of(folds_.begin(), folds_.end(),
                     [line](const std::pair<int, int>& f) { return line > f.first && line <= f.second; });
}

int TextEdit::next_shown(int line) const {
  do ++line;
  while (line < get_line_count() && is_line_hidden(line));
  return line;
}

int TextEdit::row_of(int line) const {
  int row = 0;
  for (int l = 0; l < line && l < get_line_count(); l = next_shown(l)) ++row;
  return row;
}

int TextEdit::line_of_row(int row) const {
  int line = 0;
  for (int r = 0; r < row && next_shown(line) < get_line_count(); ++r) line = next_shown(line);
  return line;
}

int TextEdit::row_count() const {
  return row_of(get_line_count() - 1) + 1;
}

Rect2 TextEdit::text_rect() const {
  const StyleBox* style = get_theme_stylebox("normal");
  Rect2 r = style ? style->content_rect({{}, get_size()}) : Rect2{{}, get_size()};
  const float g = gutter_width();
  r.position.x += g;
  r.size.x -= g;
  return r;
}

int TextEdit::get_visible_line_count() const {
  return std::max(1, int(text_rect().size.y / line_height()));
}

TextEdit::Pos TextEdit::pos_at(Vec2 local) const {
  const Rect2 r = text_rect();
  // The floor matters for points above the text: 3 pixels above it, with rows 10 high, gives -1
  // and so the row before the first one shown, where a plain cast would give 0.
  const int row =
      std::clamp(first_row_ + int(std::floor((local.y - r.position.y) / line_height())), 0, row_count() - 1);
  const int line = line_of_row(row);
  const auto& font = get_theme_font();
  const size_t byte =
      font ? tc::pos_at_x(*font, lines_[size_t(line)], local.x - r.position.x + h_scroll_) : 0;
  return {line, byte};
}

void TextEdit::keep_caret_visible() {
  // Before the first layout there is no view to keep the caret in.
  if (get_size().y <= 0.0f) return;
  const int shown = get_visible_line_count();
  const int row = row_of(caret_.line);
  // Scrolls no further than needed: with 10 rows in view and the caret on row 25, the first row
  // becomes 16.
  if (row < first_row_) first_row_ = row;
  if (row >= first_row_ + shown) first_row_ = row - shown + 1;
  const auto& font = get_theme_font();
  if (!font) return;
  const float width = std::max(1.0f, text_rect().size.x - 2.0f);
  const float x = tc::x_of(*font, lines_[size_t(caret_.line)], caret_.byte);
  if (x - h_scroll_ > width) h_scroll_ = x - width;
  if (x < h_scroll_) h_scroll_ = x;
  h_scroll_ = std::round(std::max(0.0f, h_scroll_));
}

// The view returned points into lines_ and lasts only until the text changes. It is empty when the
// selection spans lines or holds a blank or ASCII punctuation other than '_'.
std::string_view TextEdit::selected_word() const {
  if (!has_selection() || caret_.line != anchor_.line) return {};
  const std::string_view line = lines_[size_t(caret_.line)];
  const auto [a, b] = std::minmax(caret_.byte, anchor_.byte);
  const std::string_view word = line.substr(a, b - a);
  if (!std::all_of(word.begin(), word.end(), word_byte)) return {};
  return word;
}

Vec2 TextEdit::get_minimum_size() const {
  const StyleBox* style = get_theme_stylebox("normal");
  return Vec2{gutter_width() + 40.0f, line_height() * 3.0f} + (style ? style->get_minimum_size() : Vec2{});
}

void TextEdit::_draw(Canvas& canvas) {
  Painter painter(canvas, *this);
  if (painter.hidden()) return;
  const Rect2 all{{}, get_size()};
  if (const StyleBox* style = get_theme_stylebox("normal")) style->draw(painter, all);
  const bool focused = has_focus();
  const auto& font = get_theme_font();
  if (!font) return;
  const Rect2 text = text_rect();
  const float lh = line_height();
  // One more than the whole rows, for a line cut off at the bottom edge.
  const int rows = get_visible_line_count() + 1;
  const int first = line_of_row(first_row_);
  const Pos sel_a = std::min(caret_, anchor_), sel_b = std::max(caret_, anchor_);
  const std::string_view word = highlight_all_occurrences ? selected_word() : std::string_view{};
  const float x0 = text.position.x - h_scroll_;
  const Color base = get_theme_color("font_color");
  const float g = gutter_width();
  if (g > 0.0f) {
    painter.rect({text.position.x - g, text.position.y, g - 2.0f, text.size.y},
                 get_theme_color("gutter_color"));
  }

  // The gutter is drawn by the other painter; what scrolls sideways goes through this clipped one,
  // so it cannot run over the line numbers.
  Painter inside(canvas, *this);
  inside.clip_to(text);
  // Stays negative when the caret's line is not among those drawn, and then no caret is painted.
  float caret_y = -1.0f;
  int row = 0;
  for (int l = first; l < get_line_count() && row < rows; l = next_shown(l), ++row) {
    const std::string& line = lines_[size_t(l)];
    const float y = text.position.y + float(row) * lh;
    if (l == caret_.line) caret_y = y;

    // The gutter: the line's number, then its fold marker.
    if (show_line_numbers) {
      const std::string number = std::to_string(l + 1);
      float x = text.position.x - 4.0f - fold_column_width() - tc::x_of(*font, number, number.size());
      const Color c = get_theme_color(l == caret_.line ? "font_color" : "line_number_color");
      for (char d : number) {
        painter.glyph(*font, font->find(char32_t(d)), {x, y}, c);
        x += tc::advance(*font, char32_t(d));
      }
    }
    if (folding && get_fold_end(l) > l) {
      const Color c = get_theme_color("line_number_color");
      const float mx = text.position.x - fold_column_width() - 1.0f, my = y + std::floor((lh - 5.0f) / 2.0f);
      // A small triangle: pointing down while open, right while folded.
      for (int k = 0; k < 3; ++k) {
        if (is_folded(l)) {
          painter.rect({mx + 1.0f + float(k), my + float(k), 1.0f, 5.0f - 2.0f * float(k)}, c);
        } else {
          painter.rect({mx + float(k), my + 1.0f + float(k), 5.0f - 2.0f * float(k), 1.0f}, c);
        }
      }
    }

    if (highlight_current_line && l == caret_.line) {
      inside.rect({text.position.x, y, text.size.x, lh}, get_theme_color("current_line_color"));
    }
    if (has_selection() && l >= sel_a.line && l <= sel_b.line) {
      const float a = l == sel_a.line ? tc::x_of(*font, line, sel_a.byte) : 0.0f;
      // A selected line break shows as a little room after the line's end.
      const float b = l == sel_b.line ? tc::x_of(*font, line, sel_b.byte)
                                      : tc::x_of(*font, line, line.size()) + tc::advance(*font, ' ');
      inside.rect({x0 + a, y, b - a, lh}, get_theme_color("selection_color"));
    }
    if (!word.empty()) {
      for (size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + word.size())) {
        // Checks the bytes on both sides, so "cat" is not marked inside "concat". The selected
        // occurrence is left out because it already has the selection colour.
        const bool whole = (at == 0 || !word_byte(line[at - 1])) &&
                           (at + word.size() >= line.size() || !word_byte(line[at + word.size()]));
        if (!whole || (l == sel_a.line && at == sel_a.byte)) continue;
        const float a = tc::x_of(*font, line, at), b = tc::x_of(*font, line, at + word.size());
        inside.rect({x0 + a, y, b - a, lh}, get_theme_color("word_highlight_color"));
      }
    }
    spans_.clear();
    if (syntax_highlighter) syntax_highlighter(line, spans_);
    // The index only moves forward, so the highlighter has to give its spans in order of position.
    size_t span = 0;
    float pen = x0;
    for (size_t p = 0; p < line.size();) {
      const size_t at = p;
      const char32_t c = utf8::decode(line, p);
      while (span < spans_.size() && spans_[span].end <= at) ++span;
      const Color color = span < spans_.size() && spans_[span].begin <= at ? spans_[span].color : base;
      // Glyphs left of the view are still stepped through, since the pen position is the sum of
      // their advances; past the right edge no later glyph can show.
      if (pen > text.end().x) break;
      if (c != '\t') inside.glyph(*font, font->find(c), {pen, y}, color);
      pen += tc::advance(*font, c);
    }
    if (is_folded(l)) {
      // Three dots in a box where the hidden lines are.
      const float bx = pen + tc::advance(*font, ' '), by = y + std::floor(lh / 2.0f) - 2.0f;
      inside.rect({bx, by, 11.0f, 5.0f}, get_theme_color("word_highlight_color"));
      for (int k = 0; k < 3; ++k) inside.rect({bx + 2.0f + 3.0f * float(k), by + 2.0f, 1.0f, 1.0f}, base);
    }
  }

  if (focused && is_caret_blink_on() && caret_y >= 0.0f) {
    const float x = x0 + tc::x_of(*font, lines_[size_t(caret_.line)], caret_.byte);
    inside.rect({x, caret_y, 1.0f, lh}, get_theme_color("caret_color"));
  }
  if (focused) {
    if (const StyleBox* focus = get_theme_stylebox("focus")) focus->draw(painter, all);
  }
}

}  // namespace engine::ui
