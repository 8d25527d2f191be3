/*
 * Draws a value as a partly filled box: the ratio from Range goes through filled_part(), which
 * cuts the background's content rect, and the percentage text is centred on top.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/painter.h"

namespace engine::ui {

// The two modes that fill backwards keep the far edge fixed: for x 10, width 50 and ratio 0.3,
// RIGHT_TO_LEFT gives a width of 15 starting at 60 - 15 = 45.
Rect2 filled_part(const Rect2& rect, double ratio, FillMode mode) {
  const float r = float(std::clamp(ratio, 0.0, 1.0));
  const float w = std::round(rect.size.x * r), h = std::round(rect.size.y * r);
  switch (mode) {
    case FillMode::LEFT_TO_RIGHT:
      return {rect.position, {w, rect.size.y}};
    case FillMode::RIGHT_TO_LEFT:
      return {{rect.end().x - w, rect.position.y}, {w, rect.size.y}};
    case FillMode::TOP_TO_BOTTOM:
      return {rect.position, {rect.size.x, h}};
    case FillMode::BOTTOM_TO_TOP:
      return {{rect.position.x, rect.end().y - h}, {rect.size.x, h}};
  }
  return rect;
}

ProgressBar::ProgressBar(std::string name) : Range(std::move(name)) {
  mouse_filter = MouseFilter::IGNORE;
  // Range starts with a step of 1; 0 lets the bar show fractions unrounded.
  set_step(0.0);
}

Vec2 ProgressBar::get_minimum_size() const {
  const StyleBox* bg = get_theme_stylebox("background");
  Vec2 min = bg ? bg->get_minimum_size() : Vec2{};
  if (show_percentage) {
    // Just the height makes room for the text; the width does not grow with it.
    if (const auto& font = get_theme_font()) min.y = std::max(min.y, measure_text(*font, "100%").y);
  }
  return min + Vec2{2.0f, 2.0f};
}

void ProgressBar::_draw(Canvas& canvas) {
  Painter painter(canvas, *this);
  const Rect2 all{{}, get_size()};
  const StyleBox* bg = get_theme_stylebox("background");
  if (bg) bg->draw(painter, all);
  const Rect2 inner = bg ? bg->content_rect(all) : all;
  const Rect2 part = filled_part(inner, get_as_ratio(), fill_mode);
  if (part.size.x > 0.0f && part.size.y > 0.0f) {
    const StyleBox* fill = get_theme_stylebox("fill");
    if (fill) {
      // Without a "fill" box, a plain rectangle is drawn, and then only if fill_color is set.
      fill->draw(painter, part, fill_color.value_or(Color{}));
    } else if (fill_color) {
      painter.rect(part, *fill_color);
    }
  }
  if (!show_percentage) return;
  const auto& font = get_theme_font();
  if (!font) return;
  TextLayoutOptions options;
  options.markup = false;
  options.color = get_theme_color("font_color");
  // Rounded to a whole number, so a ratio of 0.996 already reads 100%.
  percent_.set_text(std::to_string(int(std::round(get_as_ratio() * 100.0))) + "%");
  const TextLayout& layout = percent_.layout(font, options);
  painter.text(
      *font, layout,
      {std::floor((all.size.x - layout.size.x) / 2.0f), std::floor((all.size.y - layout.size.y) / 2.0f)});
}

}  // namespace engine::ui
