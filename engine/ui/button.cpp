/*
 * Measures and paints a button's icon and text, and picks its box and text colour from the draw
 * mode. get_minimum_size() and draw_content() both build on content_minimum_size(), so the room
 * asked for and the placing agree. The text goes through one CachedText holding a single layout,
 * while theme values are looked up anew on each call instead of being stored here.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/core/property_field.h"
#include "engine/ui/painter.h"

namespace engine::ui {

Button::Button(std::string name, std::string text) : BaseButton(std::move(name)) {
  text_.set_text(std::move(text));
}

const PropertyTable& Button::class_properties() {
  static const PropertyTable table{
      &BaseButton::class_properties(),
      {Property{"text", [](const Object& o) { return Value(static_cast<const Button&>(o).get_text()); },
                [](Object& o, const Value& v) {
                  // A value of another type is refused and leaves the text as it was.
                  if (!v.is_string()) return false;
                  static_cast<Button&>(o).set_text(v.get<std::string>());
                  return true;
                }},
       field("uppercase", &Button::uppercase), field("flat", &Button::flat),
       field("toggle_mode", &Button::toggle_mode)}};
  return table;
}

const StyleBox* Button::current_style() const {
  const char* name = "normal";
  switch (get_draw_mode()) {
    case DrawMode::NORMAL:
      break;
    case DrawMode::HOVER:
      name = "hover";
      break;
    case DrawMode::PRESSED:
    case DrawMode::HOVER_PRESSED:
      name = "pressed";
      break;
    case DrawMode::DISABLED:
      name = "disabled";
      break;
  }
  const StyleBox* style = get_theme_stylebox(name);
  // Still null when the theme lacks "normal" too, so callers test the result.
  return style ? style : get_theme_stylebox("normal");
}

Color Button::current_font_color() const {
  switch (get_draw_mode()) {
    case DrawMode::HOVER:
      return get_theme_color("font_color_hover");
    case DrawMode::PRESSED:
    case DrawMode::HOVER_PRESSED:
      return get_theme_color("font_color_pressed");
    case DrawMode::DISABLED:
      return get_theme_color("font_color_disabled");
    case DrawMode::NORMAL:
      break;
  }
  return get_theme_color("font_color");
}

const TextLayout& Button::text_layout(Color color) const {
  TextLayoutOptions options;
  options.uppercase = uppercase;
  options.color = color;
  // The reference is to the one cached layout: a later call with another colour refills it, so
  // take what you need before asking again.
  return text_.layout(get_theme_font(), options);
}

Vec2 Button::content_minimum_size() const {
  const Vec2 text = get_text().empty() ? Vec2{} : text_layout(get_theme_color("font_color")).size;
  const Vec2 icon_size = icon ? icon.get_size() : Vec2{};
  // The gap counts when both parts are there: a 16 x 16 icon, a separation of 4 and a 30 x 10 text
  // need 50 x 16.
  const float gap = icon && !get_text().empty() ? float(get_theme_constant("icon_separation")) : 0.0f;
  return {icon_size.x + gap + text.x, std::max(icon_size.y, text.y)};
}

Vec2 Button::get_minimum_size() const {
  const StyleBox* style = get_theme_stylebox("normal");
  return content_minimum_size() + (style && !flat ? style->get_minimum_size() : Vec2{});
}

void Button::draw_content(Painter& painter, Rect2 content, Color color) const {
  const Vec2 need = content_minimum_size();
  float x = content.position.x;
  // Rounded down to a whole pixel: 100 of room and 51 needed shift the start by 24. LEFT adds
  // nothing.
  if (alignment == TextAlign::CENTER) x += std::floor((content.size.x - need.x) / 2.0f);
  if (alignment == TextAlign::RIGHT) x += content.size.x - need.x;
  if (icon) {
    const Vec2 s = icon.get_size();
    const float y = content.position.y + std::floor((content.size.y - s.y) / 2.0f);
    const Color tint = is_disabled() ? Color{1, 1, 1, 0.4f} : Color{};
    painter.texture(*icon.texture, {x, y, s.x, s.y}, icon.region, tint);
    // From here x is the left edge of the text, past the icon and the gap.
    x += s.x + float(get_theme_constant("icon_separation"));
  }
  if (get_text().empty()) return;
  const std::shared_ptr<const FontStack>& font = get_theme_font();
  // Without a font the layout has no glyphs to paint, and `*font` below would dereference null.
  if (!font) return;
  const TextLayout& layout = text_layout(color);
  const float y = content.position.y + std::floor((content.size.y - layout.size.y) / 2.0f);
  painter.text(*font, layout, {x, y});
}

void Button::_draw(Canvas& canvas) {
  Painter painter(canvas, *this);
  if (painter.hidden()) return;
  const Rect2 all{{}, get_size()};
  const StyleBox* style = current_style();
  if (style && !flat) style->draw(painter, all);
  draw_content(painter, style ? style->content_rect(all) : all, current_font_color());
  if (has_focus()) {
    if (const StyleBox* focus = get_theme_stylebox("focus")) focus->draw(painter, all);
  }
}

}  // namespace engine::ui
