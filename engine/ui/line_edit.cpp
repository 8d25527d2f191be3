#include "engine/ui/line_edit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/text/utf8.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/gui.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_cursor.h"

namespace engine::ui {

namespace tc = text_cursor;

namespace {

// Typed text without the control characters a single line can't hold.
std::string printable(std::string_view text) {
  std::string out;
  for (size_t p = 0; p < text.size();) {
    const char32_t c = utf8::decode(text, p);
    if (c >= 0x20 && c != 0x7F) utf8::append(out, c);
  }
  return out;
}

// Text input on: the on-screen keyboard of touch devices shows while a field has the focus.
void text_input(bool on) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace

LineEdit::LineEdit(std::string name) : Control(std::move(name)) {
  focus_mode = FocusMode::ALL;
}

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

void LineEdit::insert_text_at_caret(std::string_view typed) {
  std::string text = printable(typed);
  const auto [from, to] = std::minmax(caret_, anchor_);
  if (max_length > 0) {
    const size_t kept =
        tc::column_of(text_, text_.size()) - tc::column_of(text_, to) + tc::column_of(text_, from);
    const size_t room = max_length > kept ? max_length - kept : 0;
    text.resize(tc::pos_of_column(text, room));
  }
  if (text.empty() && from == to) return;
  text_.replace(from, to - from, text);
  caret_ = anchor_ = from + text.size();
  keep_caret_visible();
  restart_blink();
  text_changed.emit(text_);
}

bool LineEdit::handle_key(const UiEvent& e) {
  const bool shift = e.shift;
  switch (e.key) {
    case SDLK_LEFT:
      if (has_selection() && !shift) {
        move_caret(std::min(caret_, anchor_), false);
      } else {
        move_caret(e.ctrl ? tc::prev_word(text_, caret_) : tc::prev_char(text_, caret_), shift);
      }
      return true;
    case SDLK_RIGHT:
      if (has_selection() && !shift) {
        move_caret(std::max(caret_, anchor_), false);
      } else {
        move_caret(e.ctrl ? tc::next_word(text_, caret_) : tc::next_char(text_, caret_), shift);
      }
      return true;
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
  if (e.ctrl) {
    switch (e.key) {
      case SDLK_a:
        select_all();
        return true;
      case SDLK_c:
        if (has_selection()) clipboard::set(get_selected_text());
        return true;
      case SDLK_x:
        if (has_selection() && editable) {
          clipboard::set(get_selected_text());
          delete_selection();
        }
        return true;
      case SDLK_v:
        if (editable) insert_text_at_caret(clipboard::get());
        return true;
      default:
        break;
    }
  }
  // Keys that type (they arrive again as text): nothing else may act on them.
  return !e.ctrl && !e.alt && e.key >= SDLK_SPACE && e.key < SDLK_DELETE;
}

void LineEdit::_gui_input(const UiEvent& event) {
  switch (event.type) {
    case UiEvent::Type::POINTER_BUTTON:
      if (event.button != MOUSE_BUTTON_LEFT) return;
      dragging_ = event.pressed;
      if (event.pressed) move_caret(pos_at(event.position.x), event.shift);
      accept_event();
      return;
    case UiEvent::Type::POINTER_MOTION:
      if (dragging_) move_caret(pos_at(event.position.x), true);
      accept_event();
      return;
    case UiEvent::Type::TEXT:
      if (editable) insert_text_at_caret(event.text);
      accept_event();
      return;
    case UiEvent::Type::KEY:
      if (event.pressed && handle_key(event)) accept_event();
      return;
    default:
      return;
  }
}

Rect2 LineEdit::inner_rect() const {
  const StyleBox* style = get_theme_stylebox("normal");
  const Rect2 all{{}, get_size()};
  return style ? style->content_rect(all) : all;
}

size_t LineEdit::pos_at(float local_x) const {
  const auto& font = get_theme_font();
  if (!font) return 0;
  return tc::pos_at_x(*font, text_, local_x - inner_rect().position.x + scroll_);
}

void LineEdit::keep_caret_visible() {
  const auto& font = get_theme_font();
  if (!font) return;
  const float width = std::max(1.0f, inner_rect().size.x - 1.0f);
  const float x = tc::x_of(*font, text_, caret_);
  if (x - scroll_ > width) scroll_ = x - width;
  if (x < scroll_) scroll_ = x;
  // No room wasted at the end when the text shrinks.
  scroll_ = std::max(0.0f, std::min(scroll_, tc::x_of(*font, text_, text_.size()) - width));
  scroll_ = std::max(0.0f, std::round(scroll_));
}

void LineEdit::restart_blink() {
  if (const Gui* gui = get_gui()) blink_start_ = gui->get_time();
}

void LineEdit::_focus_entered() {
  restart_blink();
  text_input(true);
}

void LineEdit::_focus_exited() {
  dragging_ = false;
  deselect();
  text_input(false);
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
  painter.clip_to(inner);
  const float y = inner.position.y + std::floor((inner.size.y - font->line_height()) / 2.0f);
  const float x0 = inner.position.x - scroll_;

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
    if (pen > inner.end().x) break;
    painter.glyph(*font, font->find(c), {pen, y}, color);
    pen += tc::advance(*font, c);
  }
  // The caret blinks: half a second on, half off, on again after each move.
  const Gui* gui = get_gui();
  const double since = gui ? gui->get_time() - blink_start_ : 0.0;
  if (focused && editable && std::fmod(since, 1.0) < 0.5) {
    const float cx = x0 + (placeholder ? 0.0f : tc::x_of(*font, text_, caret_));
    painter.rect({cx, y, 1.0f, font->line_height()}, get_theme_color("caret_color"));
  }
}

}  // namespace engine::ui
