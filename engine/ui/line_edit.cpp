/*
 * Edits, scrolls and draws one line of UTF-8 text. The caret and the anchor are byte offsets into
 * text_ with the selection between them, while callers pass columns that are converted on entry.
 * Caret moves and edits end in move_caret, erase or insert_text_at_caret, which scroll the caret
 * into view and restart its blink; the last two also emit text_changed. Drawing, hit testing and
 * scrolling share inner_rect() and scroll_, so a change to one offset has to be made in the
 * others.
 */
#include "engine/ui/line_edit.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "engine/core/property_field.h"
#include "engine/text/utf8.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_cursor.h"

namespace engine::ui {

namespace tc = text_cursor;

namespace {

// Typed text without the control characters a single line can't hold.
std::string printable(std::string_view text) {
  std::string out;
  for (size_t p = 0; p < text.size();) {
    // decode advances p past the code point it read, so the loop has no step of its own. "a", tab,
    // "b" comes out as "ab".
    const char32_t c = utf8::decode(text, p);
    if (c >= 0x20 && c != 0x7F) utf8::append(out, c);
  }
  return out;
}

}  // namespace

LineEdit::LineEdit(std::string name) : TextInput(std::move(name)) {}

const PropertyTable& LineEdit::class_properties() {
  static const PropertyTable table{
      &Control::class_properties(),
      {Property{"text", [](const Object& o) { return Value(static_cast<const LineEdit&>(o).get_text()); },
                [](Object& o, const Value& v) {
                  if (!v.is_string()) return false;
                  static_cast<LineEdit&>(o).set_text(v.get<std::string>());
                  return true;
                }},
       field("placeholder_text", &LineEdit::placeholder_text), field("editable", &LineEdit::editable)}};
  return table;
}

void LineEdit::set_text(std::string text) {
  text_ = printable(text);
  // Old offsets may lie past the end of the new text, so both are reset before anything measures
  // with them.
  caret_ = anchor_ = text_.size();
  keep_caret_visible();
}

size_t LineEdit::get_caret_column() const {
  return tc::column_of(text_, caret_);
}

void LineEdit::set_caret_column(size_t column) {
  caret_ = anchor_ = tc::pos_of_column(text_, column);
  keep_caret_visible();
}

std::string LineEdit::get_selected_text() const {
  // std::minmax returns references, so from and to are aliases of caret_ and anchor_ here and in
  // the other methods that use it. Read them before assigning to either member.
  const auto [from, to] = std::minmax(caret_, anchor_);
  return text_.substr(from, to - from);
}

void LineEdit::select(size_t from, size_t to) {
  anchor_ = tc::pos_of_column(text_, from);
  caret_ = tc::pos_of_column(text_, to);
  keep_caret_visible();
}

void LineEdit::select_all() {
  anchor_ = 0;
  caret_ = text_.size();
}

void LineEdit::move_caret(size_t pos, bool extend) {
  caret_ = pos;
  if (!extend) anchor_ = caret_;
  keep_caret_visible();
  restart_blink();
}

// The bounds are taken by value, so they stay valid when delete_selection passes its aliases of
// caret_ and anchor_. An empty range changes nothing and emits nothing.
void LineEdit::erase(size_t from, size_t to) {
  if (from >= to) return;
  text_.erase(from, to - from);
  caret_ = anchor_ = from;
  keep_caret_visible();
  restart_blink();
  text_changed.emit(text_);
}

bool LineEdit::delete_selection() {
  if (!has_selection()) return false;
  const auto [from, to] = std::minmax(caret_, anchor_);
  erase(from, to);
  return true;
}

// Replaces the selection, or inserts at the caret when there is none. Input that filters down to
// nothing still deletes a selection.
void LineEdit::insert_text_at_caret(std::string_view typed) {
  std::string text = printable(typed);
  const auto [from, to] = std::minmax(caret_, anchor_);
  if (max_length > 0) {
    // Counts the code points that survive the replacement. With 5 in the text and columns 1 to 3
    // selected, kept is 5 - 3 + 1 = 3, so a max_length of 4 leaves room for 1.
    const size_t kept =
        tc::column_of(text_, text_.size()) - tc::column_of(text_, to) + tc::column_of(text_, from);
    // The comparison keeps the unsigned subtraction from wrapping when set_text, which ignores the
    // limit, has left a longer text.
    const size_t room = max_length > kept ? max_length - kept : 0;
    // Cuts at a column converted to bytes, so a multi-byte character is not split.
    text.resize(tc::pos_of_column(text, room));
  }
  if (text.empty() && from == to) return;
  text_.replace(from, to - from, text);
  caret_ = anchor_ = from + text.size();
  keep_caret_visible();
  restart_blink();
  text_changed.emit(text_);
}

void LineEdit::collapse_selection(bool to_end) {
  move_caret(to_end ? std::max(caret_, anchor_) : std::min(caret_, anchor_), false);
}

void LineEdit::step_caret(bool forward, bool word, bool extend) {
  if (forward) {
    move_caret(word ? tc::next_word(text_, caret_) : tc::next_char(text_, caret_), extend);
  } else {
    move_caret(word ? tc::prev_word(text_, caret_) : tc::prev_char(text_, caret_), extend);
  }
}

// Returns true when the key is used up. Caret keys and Enter work in a read-only field too;
// Backspace and Delete need editable.
bool LineEdit::handle_key(const UiEvent& e) {
  if (handle_arrow_key(e)) return true;
  const bool shift = e.shift;
  switch (e.key) {
    case SDLK_HOME:
      move_caret(0, shift);
      return true;
    case SDLK_END:
      move_caret(text_.size(), shift);
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      text_entered.emit(text_);
      return true;
    default:
      break;
  }
  if (editable) {
    switch (e.key) {
      case SDLK_BACKSPACE:
        if (!delete_selection())
          erase(e.ctrl ? tc::prev_word(text_, caret_) : tc::prev_char(text_, caret_), caret_);
        return true;
      case SDLK_DELETE:
        if (!delete_selection())
          erase(caret_, e.ctrl ? tc::next_word(text_, caret_) : tc::next_char(text_, caret_));
        return true;
      default:
        break;
    }
  }
  if (handle_clipboard_key(e)) return true;
  // Keys that type (they arrive again as text): nothing else may act on them.
  return !e.ctrl && !e.alt && e.key >= SDLK_SPACE && e.key < SDLK_DELETE;
}

Rect2 LineEdit::inner_rect() const {
  const StyleBox* style = get_theme_stylebox("normal");
  const Rect2 all{{}, get_size()};
  return style ? style->content_rect(all) : all;
}

void LineEdit::move_caret_to_point(Vec2 local, bool extend) {
  const auto& font = get_theme_font();
  // Turns a point in the control into a distance along the text: x = 20 with the inner rect at 3
  // and scroll_ at 30 gives 47.
  move_caret(font ? tc::pos_at_x(*font, text_, local.x - inner_rect().position.x + scroll_) : 0, extend);
}

// Scrolls just far enough to show the caret. With a width of 50 and the caret at 80, scroll_ goes
// from 0 to 30; moving the caret back to 10 lowers it to 10.
void LineEdit::keep_caret_visible() {
  const auto& font = get_theme_font();
  if (!font) return;
  // One pixel is held back for the caret bar, which is 1 wide and can stand after the last
  // character.
  const float width = std::max(1.0f, inner_rect().size.x - 1.0f);
  const float x = tc::x_of(*font, text_, caret_);
  if (x - scroll_ > width) scroll_ = x - width;
  if (x < scroll_) scroll_ = x;
  // No room wasted at the end when the text shrinks.
  scroll_ = std::max(0.0f, std::min(scroll_, tc::x_of(*font, text_, text_.size()) - width));
  scroll_ = std::max(0.0f, std::round(scroll_));
}

void LineEdit::_focus_exited() {
  TextInput::_focus_exited();
  deselect();
}

void LineEdit::_resized() {
  keep_caret_visible();
}

Vec2 LineEdit::get_minimum_size() const {
  const StyleBox* style = get_theme_stylebox("normal");
  const auto& font = get_theme_font();
  const Vec2 content{24.0f, font ? font->line_height() : 0.0f};
  return content + (style ? style->get_minimum_size() : Vec2{});
}

void LineEdit::_draw(Canvas& canvas) {
  Painter painter(canvas, *this);
  if (painter.hidden()) return;
  const Rect2 all{{}, get_size()};
  if (const StyleBox* style = get_theme_stylebox("normal")) style->draw(painter, all);
  const bool focused = has_focus();
  if (focused) {
    if (const StyleBox* focus = get_theme_stylebox("focus")) focus->draw(painter, all);
  }
  const auto& font = get_theme_font();
  if (!font) return;
  const Rect2 inner = inner_rect();
  // The frame and focus boxes are drawn before this because the clip would cut them to the inside
  // as well.
  painter.clip_to(inner);
  const float y = inner.position.y + std::floor((inner.size.y - font->line_height()) / 2.0f);
  const float x0 = inner.position.x - scroll_;

  // Drawn before the glyphs so that the highlight lies behind them.
  if (has_selection()) {
    const auto [from, to] = std::minmax(caret_, anchor_);
    const float a = tc::x_of(*font, text_, from), b = tc::x_of(*font, text_, to);
    painter.rect({x0 + a, y, b - a, font->line_height()}, get_theme_color("selection_color"));
  }
  const bool placeholder = text_.empty() && !placeholder_text.empty();
  const std::string& shown = placeholder ? placeholder_text : text_;
  const Color color = get_theme_color(placeholder ? "font_color_placeholder" : "font_color") *
                      (editable ? Color{} : Color{1, 1, 1, 0.6f});
  float pen = x0;
  for (size_t p = 0; p < shown.size();) {
    const char32_t c = utf8::decode(shown, p);
    // Glyphs further on would start right of the clip, so the rest of a long text is skipped.
    if (pen > inner.end().x) break;
    painter.glyph(*font, font->find(c), {pen, y}, color);
    pen += tc::advance(*font, c);
  }
  if (focused && editable && is_caret_blink_on()) {
    // The placeholder is not part of text_, so the caret stands at its start.
    const float cx = x0 + (placeholder ? 0.0f : tc::x_of(*font, text_, caret_));
    painter.rect({cx, y, 1.0f, font->line_height()}, get_theme_color("caret_color"));
  }
}

}  // namespace engine::ui
