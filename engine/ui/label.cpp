/*
 * Lays out a text with the current theme font and settings, then measures, aligns and draws it.
 * Size queries, alignment and drawing go through get_layout(), which gathers the public fields
 * afresh on each call, so a changed field needs no setter to take effect at the next layout or
 * draw.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/core/property_field.h"
#include "engine/ui/painter.h"

namespace engine::ui {

Label::Label(std::string name, std::string text) : Control(std::move(name)) {
  mouse_filter = MouseFilter::IGNORE;
  text_.set_text(std::move(text));
}

const PropertyTable& Label::class_properties() {
  static const PropertyTable table{
      &Control::class_properties(),
      {Property{"text", [](const Object& o) { return Value(static_cast<const Label&>(o).get_text()); },
                [](Object& o, const Value& v) {
                  if (!v.is_string()) return false;
                  static_cast<Label&>(o).set_text(v.get<std::string>());
                  return true;
                }},
       field("uppercase", &Label::uppercase), field("autowrap", &Label::autowrap)}};
  return table;
}

const TextLayout& Label::get_layout() const {
  TextLayoutOptions options;
  // A wrapping label not laid out yet (no width) measures as one line; the layout
  // pass that gives it a width measures it again.
  options.max_width = autowrap ? std::max(get_size().x, custom_minimum_size.x) : 0.0f;
  options.align = horizontal_alignment;
  options.uppercase = uppercase;
  options.markup = markup;
  options.color = get_theme_color("font_color");
  options.line_spacing = line_spacing;
  return text_.layout(get_theme_font(), options);
}

Vec2 Label::get_minimum_size() const {
  const Vec2 text = get_layout().size;
  // A wrapping label can be as narrow as its container wants; its height follows.
  return autowrap ? Vec2{0.0f, text.y} : text;
}

// Free space is negative when the text is larger than the rect, and a centred text then sticks out
// on both sides. With 61 pixels free, the centred origin is floor(30.5) = 30, which avoids a
// half-pixel offset. A wrapping label keeps x at 0 because its horizontal alignment was already
// handed to the layout.
Vec2 Label::get_text_origin() const {
  const TextLayout& layout = get_layout();
  const Vec2 free = get_size() - layout.size;
  Vec2 origin;
  if (!autowrap) {
    if (horizontal_alignment == TextAlign::CENTER) origin.x = std::floor(free.x / 2.0f);
    if (horizontal_alignment == TextAlign::RIGHT) origin.x = free.x;
  }
  if (vertical_alignment == VerticalAlign::CENTER) origin.y = std::floor(free.y / 2.0f);
  if (vertical_alignment == VerticalAlign::BOTTOM) origin.y = free.y;
  return origin;
}

void Label::_draw(Canvas& canvas) {
  const std::shared_ptr<const FontStack>& font = get_theme_font();
  // The font is dereferenced below, so a missing one has to end the draw here.
  if (!font || get_text().empty()) return;
  Painter painter(canvas, *this);
  painter.text(*font, get_layout(), get_text_origin());
}

}  // namespace engine::ui
