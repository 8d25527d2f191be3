/*
 * Splits layout between subclass and base: sort_children() places the arranged children, then
 * _layout_children() places the top-level ones by their anchors.
 */
#include "engine/ui/container.h"

#include <algorithm>

namespace engine::ui {

Control* Container::arranged(const std::unique_ptr<Node>& child) {
  Control* control = as_control(child.get());
  return control && control->visible && !control->top_level ? control : nullptr;
}

void Container::_layout_children() {
  sort_children();
  for (const auto& child : get_children()) {
    Control* control = as_control(child.get());
    // Hidden top-level children get a rect too, as only top_level is tested.
    if (control && control->top_level) control->set_rect_from_layout(control->anchored_rect(get_size()));
  }
}

Vec2 Container::largest_child_minimum() const {
  Vec2 largest;
  for (const auto& child : get_children()) {
    if (Control* c = arranged(child)) {
      const Vec2 m = c->get_combined_minimum_size();
      // Width and height are taken separately: 30 x 10 and 20 x 40 give 30 x 40.
      largest = {std::max(largest.x, m.x), std::max(largest.y, m.y)};
    }
  }
  return largest;
}

void Container::fit_all_children(Rect2 rect) {
  for (const auto& child : get_children()) {
    if (Control* c = arranged(child)) fit_child_in_rect(*c, rect);
  }
}

}  // namespace engine::ui
