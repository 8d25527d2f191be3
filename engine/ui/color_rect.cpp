/*
 * Fills the control's whole rect with its colour, and adds that colour to the properties inherited
 * from Control.
 */
#include "engine/ui/color_rect.h"

#include "engine/core/property_field.h"
#include "engine/ui/painter.h"

namespace engine::ui {

ColorRect::ColorRect(std::string name, Color color_) : Control(std::move(name)), color(color_) {}

const PropertyTable& ColorRect::class_properties() {
  static const PropertyTable table{&Control::class_properties(), {field("color", &ColorRect::color)}};
  return table;
}

void ColorRect::_draw(Canvas& canvas) {
  Painter painter(canvas, *this);
  painter.rect({{}, get_size()}, color);
}

}  // namespace engine::ui
