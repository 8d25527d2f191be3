/*
 * Sizes and paints a switch with its caption, reusing Button's measuring and drawing for the
 * caption. switch_rect() fixes the switch at the right edge and _draw() gives the caption the room
 * before it, so the margins there and in get_minimum_size() have to match.
 */
#include "engine/ui/check_button.h"

#include <cmath>

#include "engine/ui/painter.h"

namespace engine::ui {

CheckButton::CheckButton(std::string name, std::string text) : Button(std::move(name), std::move(text)) {
  toggle_mode = true;
  alignment = TextAlign::LEFT;
}

Vec2 CheckButton::get_minimum_size() const {
  const Vec2 content = content_minimum_size();
  const float gap = get_text().empty() ? 0.0f : float(get_theme_constant("check_separation"));
  // One pixel is kept free on each side: a 40 wide caption and a gap of 4 ask for 61, which puts
  // the switch at 45 and leaves the caption 1 to 45.
  return {content.x + gap + SWITCH_SIZE.x + 2.0f, std::max(content.y, SWITCH_SIZE.y) + 2.0f};
}

Rect2 CheckButton::switch_rect() const {
  const Vec2 s = get_size();
  return {s.x - SWITCH_SIZE.x - 1.0f, std::floor((s.y - SWITCH_SIZE.y) / 2.0f), SWITCH_SIZE.x, SWITCH_SIZE.y};
}

void CheckButton::_draw(Canvas& canvas) {
  Painter painter(canvas, *this);
  if (painter.hidden()) return;
  const Vec2 s = get_size();
  const Rect2 sw = switch_rect();
  draw_content(painter, {1.0f, 0.0f, sw.position.x - 1.0f, s.y}, current_font_color());

  // Track with a cut corner look, the knob at the end it points to.
  const bool on = is_pressed();
  const Color dim = is_disabled() ? Color{1, 1, 1, 0.5f} : Color{};
  const Color outline = get_theme_color("outline") * dim;
  // Two overlapping rects, one narrower and one lower, leave the four corner pixels unpainted.
  painter.rect({sw.position.x + 1.0f, sw.position.y, sw.size.x - 2.0f, sw.size.y}, outline);
  painter.rect({sw.position.x, sw.position.y + 1.0f, sw.size.x, sw.size.y - 2.0f}, outline);
  painter.rect(sw.grow(-1.0f), get_theme_color(on ? "track_on" : "track_off") * dim);
  const float knob = sw.size.y - 2.0f;
  // With the 8 high switch at x 45 the knob is 6 wide and starts at 46 when off, 53 when on.
  const float x = on ? sw.end().x - 1.0f - knob : sw.position.x + 1.0f;
  const Color knob_color = get_draw_mode() == DrawMode::HOVER || get_draw_mode() == DrawMode::HOVER_PRESSED
                               ? get_theme_color("knob_hover")
                               : get_theme_color("knob");
  painter.rect({x, sw.position.y + 1.0f, knob, knob}, outline);
  painter.rect({x + 1.0f, sw.position.y + 2.0f, knob - 2.0f, knob - 2.0f}, knob_color * dim);
  if (has_focus()) {
    if (const StyleBox* focus = get_theme_stylebox("focus")) focus->draw(painter, {{}, s});
  }
}

}  // namespace engine::ui
