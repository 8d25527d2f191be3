/*
 * Keeps a button's text in step with a choice from a child popup menu. The menu holds the item
 * texts and selected_ holds only an index, so selection changes go through select(), which updates
 * index and text together. A pick in the menu comes back through id_pressed.
 */
#include "engine/ui/option_button.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text_layout.h"
#include "engine/ui/painter.h"

namespace engine::ui {

OptionButton::OptionButton(std::string name) : Button(std::move(name)) {
  alignment = TextAlign::LEFT;
  // The child list owns the menu; popup_ is a plain pointer to it.
  popup_ = add_child(std::make_unique<PopupMenu>("popup"));
  popup_->id_pressed.connect(this, [this](int index) {
    // Selecting first lets item_selected handlers read the new choice from get_selected().
    select(index);
    item_selected.emit(index);
  });
}

void OptionButton::add_item(std::string text) {
  popup_->add_item(std::move(text));
  // With nothing selected, adding an item selects the first one, without a signal.
  if (selected_ < 0) select(0);
}

void OptionButton::set_item_text(int index, std::string text) {
  popup_->set_item_text(index, std::move(text));
  if (index == selected_) set_text(popup_->get_item_text(index));
}

void OptionButton::clear() {
  popup_->clear();
  selected_ = -1;
  set_text({});
}

void OptionButton::select(int index) {
  selected_ = index >= 0 && index < get_item_count() ? index : -1;
  set_text(selected_ >= 0 ? popup_->get_item_text(selected_) : std::string{});
}

Vec2 OptionButton::get_minimum_size() const {
  // As wide as the widest item, so that the button keeps its size as the choice changes.
  Vec2 m = Button::get_minimum_size();
  const auto& font = get_theme_font();
  if (font) {
    float widest = 0.0f;
    for (int i = 0; i < get_item_count(); ++i)
      widest = std::max(widest, measure_text(*font, get_item_text(i)).x);
    const StyleBox* style = get_theme_stylebox("normal");
    m.x = std::max(m.x, widest + (style ? style->get_minimum_size().x : 0.0f));
  }
  return m + Vec2{kArrowRoom, 0.0f};
}

void OptionButton::_pressed() {
  if (get_item_count() == 0) return;
  const Rect2 r = get_global_rect();
  popup_->set_highlighted(selected_);
  // A height of 0 lets the popup grow to its minimum height.
  popup_->popup_at({r.position.x, r.end().y + 1.0f}, {r.size.x, 0.0f});
  // No room below: open above the button instead.
  if (popup_->get_global_rect().position.y < r.end().y) {
    popup_->set_global_position({r.position.x, std::max(0.0f, r.position.y - popup_->get_size().y - 1.0f)});
  }
}

void OptionButton::_draw(Canvas& canvas) {
  Button::_draw(canvas);
  Painter painter(canvas, *this);
  // A small pixel arrow pointing down.
  const Color c = get_theme_color("arrow_color") * (is_disabled() ? Color{1, 1, 1, 0.4f} : Color{});
  const float x = get_size().x - 9.0f, y = std::floor(get_size().y / 2.0f) - 1.0f;
  for (int row = 0; row < 3; ++row)
    painter.rect({x + float(row), y + float(row), 5.0f - 2.0f * float(row), 1.0f}, c);
}

}  // namespace engine::ui
