/*
 * Draws one picture in the control's rect. placement turns the stretch mode into a destination
 * rect and a source rect, and _draw then mirrors the source if asked and hands both to the
 * painter.
 */
#include "engine/ui/texture_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/painter.h"

namespace engine::ui {

TextureRect::TextureRect(std::string name) : Control(std::move(name)) {
  mouse_filter = MouseFilter::PASS;
}

Vec2 TextureRect::get_minimum_size() const {
  return expand || !texture ? Vec2{} : texture.get_size();
}

void TextureRect::placement(Rect2& dest, Rect2& source) const {
  const Vec2 size = get_size();
  const Vec2 pic = texture.get_size();
  source = texture.region;
  dest = {{}, size};
  // An empty picture would divide by zero in the aspect modes below.
  if (pic.x <= 0.0f || pic.y <= 0.0f) return;
  const auto centred = [&](Vec2 s) {
    // Rounded down to whole pixels: a 16-wide picture in a 33-wide rect starts at 8, not 8.5. A
    // picture larger than the rect gets a negative offset.
    return Vec2{std::floor((size.x - s.x) / 2.0f), std::floor((size.y - s.y) / 2.0f)};
  };
  switch (stretch_mode) {
    case StretchMode::SCALE:
      break;
    case StretchMode::KEEP:
      dest = {{}, pic};
      break;
    case StretchMode::KEEP_CENTERED:
      dest = {centred(pic), pic};
      break;
    case StretchMode::KEEP_ASPECT:
    case StretchMode::KEEP_ASPECT_CENTERED: {
      // The tighter axis sets the scale. A 16x16 picture in a 40x30 rect gets min(2.5, 1.875), so
      // it is drawn 30x30, and centred it starts at x = 5.
      const float k = std::min(size.x / pic.x, size.y / pic.y);
      const Vec2 s{std::round(pic.x * k), std::round(pic.y * k)};
      dest = {stretch_mode == StretchMode::KEEP_ASPECT ? Vec2{} : centred(s), s};
      break;
    }
    case StretchMode::KEEP_ASPECT_COVERED: {
      // The part of the picture with the rect's aspect, centred.
      const float k = std::max(size.x / pic.x, size.y / pic.y);
      // The same sizes take the larger scale, 2.5, so 16x12 of the picture shows, starting 2
      // pixels down.
      const Vec2 shown{size.x / k, size.y / k};
      source = {source.position + (pic - shown) * 0.5f, shown};
      break;
    }
  }
}

void TextureRect::_draw(Canvas& canvas) {
  if (!texture) return;
  Rect2 dest, source;
  placement(dest, source);
  // Mirrored by starting at the far edge with a negative width; the region covered stays the same.
  if (flip_h) source = {{source.end().x, source.position.y}, {-source.size.x, source.size.y}};
  if (flip_v) source = {{source.position.x, source.end().y}, {source.size.x, -source.size.y}};
  Painter painter(canvas, *this);
  painter.texture(*texture.texture, dest, source);
}

}  // namespace engine::ui
