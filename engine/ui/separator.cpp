/*
 * Draws a one pixel line through the middle of its rect and asks for space only across the line,
 * leaving its length to the layout.
 */
#include "engine/ui/separator.h"

#include <cmath>

#include "engine/ui/painter.h"

namespace engine::ui {

Separator::Separator(bool vertical_, std::string name) : Control(std::move(name)), vertical(vertical_) {
  mouse_filter = MouseFilter::IGNORE;
}

Vec2 Separator::get_minimum_size() const {
  const float across = float(get_theme_constant("separation"));
  return vertical ? Vec2{across, 0.0f} : Vec2{0.0f, across};
}

void Separator::_draw(Canvas& canvas) {
  Painter painter(canvas, *this);
  const Vec2 s = get_size();
  const Color c = get_theme_color("color");
  if (vertical) {
    // Floored to a whole pixel: a width of 5 puts the line at x 2.
    painter.rect({std::floor(s.x / 2.0f), 0.0f, 1.0f, s.y}, c);
  } else {
    painter.rect({0.0f, std::floor(s.y / 2.0f), s.x, 1.0f}, c);
  }
}

}  // namespace engine::ui
