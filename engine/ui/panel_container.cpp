/*
 * Fits children inside the theme's "panel" box and draws that box behind them; measuring and
 * placing use the same box, and without one the children get the whole rect.
 */
#include "engine/ui/panel_container.h"

#include "engine/ui/painter.h"

namespace engine::ui {

Vec2 PanelContainer::get_minimum_size() const {
  const StyleBox* panel = get_theme_stylebox("panel");
  return largest_child_minimum() + (panel ? panel->get_minimum_size() : Vec2{});
}

void PanelContainer::sort_children() {
  const StyleBox* panel = get_theme_stylebox("panel");
  const Rect2 all{{}, get_size()};
  fit_all_children(panel ? panel->content_rect(all) : all);
}

void PanelContainer::_draw(Canvas& canvas) {
  if (const StyleBox* panel = get_theme_stylebox("panel")) {
    Painter painter(canvas, *this);
    panel->draw(painter, {{}, get_size()});
  }
}

}  // namespace engine::ui
