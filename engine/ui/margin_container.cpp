/*
 * Insets children by four margins read from the theme constants, both when measuring and when
 * placing them, so the two methods must use the same constants.
 */
#include "engine/ui/margin_container.h"

namespace engine::ui {

MarginContainer::MarginContainer(std::string name) : Container(std::move(name)) {
  mouse_filter = MouseFilter::PASS;
}

// Stored as overrides, which get_theme_constant then reads back; no copy is kept here.
void MarginContainer::set_margins(int left, int top, int right, int bottom) {
  add_constant_override("margin_left", left);
  add_constant_override("margin_top", top);
  add_constant_override("margin_right", right);
  add_constant_override("margin_bottom", bottom);
}

Vec2 MarginContainer::get_minimum_size() const {
  const float h = float(get_theme_constant("margin_left") + get_theme_constant("margin_right"));
  const float v = float(get_theme_constant("margin_top") + get_theme_constant("margin_bottom"));
  return largest_child_minimum() + Vec2{h, v};
}

void MarginContainer::sort_children() {
  const float left = float(get_theme_constant("margin_left"));
  const float top = float(get_theme_constant("margin_top"));
  const float right = float(get_theme_constant("margin_right"));
  const float bottom = float(get_theme_constant("margin_bottom"));
  // A 100x50 rect with margins 4, 6, 8, 10 gives the children {4, 6, 88, 34}.
  fit_all_children({left, top, get_size().x - left - right, get_size().y - top - bottom});
}

}  // namespace engine::ui
