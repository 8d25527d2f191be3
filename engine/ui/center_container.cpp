/*
 * Centres each arranged child separately, so several children overlap in the middle.
 */
#include "engine/ui/center_container.h"

#include <cmath>

namespace engine::ui {

CenterContainer::CenterContainer(std::string name) : Container(std::move(name)) {
  mouse_filter = MouseFilter::PASS;
}

void CenterContainer::sort_children() {
  for (const auto& child : get_children()) {
    Control* c = arranged(child);
    if (!c) continue;
    const Vec2 m = c->get_combined_minimum_size();
    // A 31 wide child in 100 starts at 34; one wider than the container starts left of it.
    const Vec2 at{std::floor((get_size().x - m.x) / 2.0f), std::floor((get_size().y - m.y) / 2.0f)};
    fit_child_in_rect(*c, {at, m});
  }
}

}  // namespace engine::ui
