#include "engine/ui/popup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/gui.h"
#include "engine/ui/painter.h"

namespace engine::ui {

Popup::Popup(std::string name) : Control(std::move(name)) {
  top_level = true;
  mark_as_popup();
  // Over the controls around it, whatever their place in the tree.
  z_index = 100;
  start_hidden();
}

Vec2 Popup::get_minimum_size() const {
  Vec2 largest;
  for (const auto& child : get_children()) {
    const Control* c = as_control(child.get());
    if (!c || !c->visible) continue;
    const Vec2 m = c->get_combined_minimum_size();
    largest = {std::max(largest.x, m.x), std::max(largest.y, m.y)};
  }
  return largest;
}

void Popup::open_with_rect(Rect2 screen_rect) {
  about_to_show.emit();
  set_global_position(screen_rect.position);
  set_size(screen_rect.size);
  show();
  update_layout();
}

void Popup::popup() {
  open_with_rect(get_global_rect());
}

void Popup::popup_centered(Vec2 size) {
  const Gui* gui = get_gui();
  const Vec2 screen = gui ? gui->screen_size : Gui::DEFAULT_SCREEN_SIZE;
  const Vec2 min = get_combined_minimum_size();
  const Vec2 s{std::max(size.x, min.x), std::max(size.y, min.y)};
  open_with_rect({Vec2{std::floor((screen.x - s.x) / 2.0f), std::floor((screen.y - s.y) / 2.0f)}, s});
}

void Popup::popup_at(Vec2 screen_position, Vec2 size) {
  const Gui* gui = get_gui();
  const Vec2 screen = gui ? gui->screen_size : Gui::DEFAULT_SCREEN_SIZE;
  const Vec2 min = get_combined_minimum_size();
  const Vec2 s{std::max(size.x, min.x), std::max(size.y, min.y)};
  const Vec2 at{std::clamp(screen_position.x, 0.0f, std::max(0.0f, screen.x - s.x)),
                std::clamp(screen_position.y, 0.0f, std::max(0.0f, screen.y - s.y))};
  open_with_rect({at, s});
}

void Popup::_visibility_changed() {
  Gui* gui = get_gui();
  if (visible) {
    if (gui) gui->popup_shown(this);
    return;
  }
  popup_hide.emit();
}

void Popup::_draw(Canvas& canvas) {
  if (const StyleBox* panel = get_theme_stylebox("panel")) {
    Painter painter(canvas, *this);
    panel->draw(painter, {{}, get_size()});
  }
}

}  // namespace engine::ui
