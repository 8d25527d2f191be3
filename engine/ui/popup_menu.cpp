/*
 * Shows a scrolling column of texts and turns pointer and key events into a highlighted row and
 * then a pick. Two indices carry the state: highlighted_ (-1 for none) and first_shown_, the item
 * at the top of the window of shown rows. item_rect() maps an index to its row counted from
 * first_shown_; hit testing and drawing both go through it, so they agree on where a row lies.
 * Input ends in pick(), which closes the menu and then emits the index.
 */
#include "engine/ui/popup_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/painter.h"

namespace engine::ui {

PopupMenu::PopupMenu(std::string name) : Popup(std::move(name)) {
  focus_mode = FocusMode::ALL;
  hide_on_outside_press = true;
}

void PopupMenu::add_item(std::string text) {
  items_.emplace_back();
  items_.back().set_text(std::move(text));
}

void PopupMenu::set_item_text(int index, std::string text) {
  if (index >= 0 && index < get_item_count()) items_[size_t(index)].set_text(std::move(text));
}

void PopupMenu::clear() {
  items_.clear();
  highlighted_ = -1;
  first_shown_ = 0;
}

// Clamps to -1..count-1; -1 takes the highlight away and leaves the scroll position alone.
void PopupMenu::set_highlighted(int index) {
  highlighted_ = items_.empty() ? -1 : std::clamp(index, -1, get_item_count() - 1);
  if (highlighted_ >= 0) scroll_to(highlighted_);
}

// Moves the window the least that brings `index` into it. With 20 items, 12 shown and first_shown_
// 0, index 15 gives 15 - 12 + 1 = 4, so items 4 to 15 show. The last clamp keeps the window inside
// the list.
void PopupMenu::scroll_to(int index) {
  const int shown = std::min(max_visible_items, get_item_count());
  if (index < first_shown_) first_shown_ = index;
  if (index >= first_shown_ + shown) first_shown_ = index - shown + 1;
  first_shown_ = std::clamp(first_shown_, 0, std::max(0, get_item_count() - shown));
}

float PopupMenu::item_height() const {
  const auto& font = get_theme_font();
  return (font ? font->line_height() : 0.0f) + 2.0f * float(get_theme_constant("item_padding"));
}

Rect2 PopupMenu::item_rect(int index) const {
  const StyleBox* panel = get_theme_stylebox("panel");
  const Rect2 inner = panel ? panel->content_rect({{}, get_size()}) : Rect2{{}, get_size()};
  const float h = item_height();
  return {inner.position.x, inner.position.y + float(index - first_shown_) * h, inner.size.x, h};
}

// Tests just the rows in the window: item_rect() also gives rects for items scrolled out, above or
// below the shown rows.
int PopupMenu::item_at(Vec2 local) const {
  const int shown = std::min(max_visible_items, get_item_count());
  for (int i = first_shown_; i < first_shown_ + shown; ++i) {
    if (item_rect(i).has_point(local)) return i;
  }
  return -1;
}

TextLayoutOptions PopupMenu::text_options(bool highlighted) const {
  TextLayoutOptions options;
  options.markup = false;
  options.color = get_theme_color(highlighted ? "font_color_hover" : "font_color");
  return options;
}

Vec2 PopupMenu::get_minimum_size() const {
  const auto& font = get_theme_font();
  float width = 0.0f;
  // Items scrolled out are measured too, so scrolling does not change the width.
  for (const CachedText& item : items_)
    width = std::max(width, item.layout(font, text_options(false)).size.x);
  const StyleBox* panel = get_theme_stylebox("panel");
  const float pad = float(get_theme_constant("item_padding"));
  const int shown = std::min(max_visible_items, get_item_count());
  // _draw() insets the text by 2 * pad on the left; 4 * pad leaves as much on the right.
  const Vec2 content{width + 4.0f * pad, item_height() * float(shown)};
  return content + (panel ? panel->get_minimum_size() : Vec2{});
}

void PopupMenu::pick(int index) {
  // item_at() and highlighted_ both use -1 for nothing; such a pick leaves the menu open.
  if (index < 0 || index >= get_item_count()) return;
  hide();
  id_pressed.emit(index);
}

void PopupMenu::_visibility_changed() {
  Popup::_visibility_changed();
  if (visible) {
    // A highlight set before opening is kept; without one the first item gets it, so "ui_accept"
    // has something to pick.
    if (highlighted_ < 0 && !items_.empty()) highlighted_ = 0;
    if (highlighted_ >= 0) scroll_to(highlighted_);
    grab_focus();
  }
}

void PopupMenu::_gui_input(const UiEvent& event) {
  const int count = get_item_count();
  switch (event.type) {
    case UiEvent::Type::POINTER_MOTION:
      if (int i = item_at(event.position); i >= 0) highlighted_ = i;
      accept_event();
      return;
    case UiEvent::Type::POINTER_BUTTON:
      if (event.is_left_release()) pick(item_at(event.position));
      accept_event();
      return;
    case UiEvent::Type::WHEEL:
      // The wheel moves the window, not the highlight. 20 items with 12 shown let first_shown_ run
      // from 0 to 8.
      first_shown_ = std::clamp(first_shown_ - int(event.wheel.y), 0,
                                std::max(0, count - std::min(max_visible_items, count)));
      accept_event();
      return;
    default:
      break;
  }
  // Returning on an empty list also keeps the `% count` below from dividing by zero.
  if (!event.pressed || count == 0) return;
  if (event.is_action(UiAction::DOWN) || event.is_action(UiAction::UP)) {
    const int step = event.is_action(UiAction::DOWN) ? 1 : -1;
    // C++ keeps the sign in %, hence the added count: with 5 items, up from 0 gives -1, then -1 +
    // 5 = 4; down from 4 gives 5 % 5 = 0. With nothing highlighted, either key goes to item 0.
    set_highlighted(((highlighted_ < 0 ? 0 : highlighted_ + step) % count + count) % count);
    accept_event();
  } else if (event.is_action(UiAction::ACCEPT) && !event.echo) {
    pick(highlighted_);
    accept_event();
  } else if (event.is_action(UiAction::LEFT) || event.is_action(UiAction::RIGHT) ||
             event.is_action(UiAction::FOCUS_NEXT) || event.is_action(UiAction::FOCUS_PREV)) {
    accept_event();  // the focus stays on the open list
  }
}

void PopupMenu::_draw(Canvas& canvas) {
  Painter painter(canvas, *this);
  const StyleBox* panel = get_theme_stylebox("panel");
  if (panel) panel->draw(painter, {{}, get_size()});
  const auto& font = get_theme_font();
  const float pad = float(get_theme_constant("item_padding"));
  const int shown = std::min(max_visible_items, get_item_count());
  const StyleBox* hover = get_theme_stylebox("hover");
  for (int i = first_shown_; i < first_shown_ + shown; ++i) {
    const Rect2 r = item_rect(i);
    const bool lit = i == highlighted_;
    if (lit && hover) hover->draw(painter, r);
    if (!font) continue;
    const TextLayout& layout = items_[size_t(i)].layout(font, text_options(lit));
    painter.text(*font, layout, {r.position.x + 2.0f * pad, r.position.y + pad});
  }
  // Marks that more items lie above or below.
  const Color more = get_theme_color("font_color");
  const float cx = std::floor(get_size().x - 5.0f);
  if (first_shown_ > 0) painter.rect({cx, item_rect(first_shown_).position.y + 1.0f, 3.0f, 1.0f}, more);
  if (first_shown_ + shown < get_item_count()) {
    painter.rect({cx, item_rect(first_shown_ + shown).position.y - 2.0f, 3.0f, 1.0f}, more);
  }
}

}  // namespace engine::ui
