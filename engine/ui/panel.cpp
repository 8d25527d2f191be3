/*
 * Draws the theme's "panel" box over the control's rect, or nothing without one.
 */
#include "engine/ui/panel.h"

#include "engine/ui/painter.h"

namespace engine::ui {

void Panel::_draw(Canvas& canvas) {
  if (const StyleBox* panel = get_theme_stylebox("panel")) {
    Painter painter(canvas, *this);
    panel->draw(painter, {{}, get_size()});
  }
}

}  // namespace engine::ui
