/*
 * Sizes, places and shows a control that floats above the others. The opening methods record a
 * placement along with the position and size asked for, then set the rect, show the popup and
 * update its layout. _screen_resized works from that record, not from the current rect, so a popup
 * squeezed by a small screen can return to its wanted place.
 */
#include "engine/ui/popup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_notes.h"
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

Vec2 Popup::screen() const {
  const Gui* gui = get_gui();
  return gui ? gui->get_screen_size() : Gui::DEFAULT_SCREEN_SIZE;
}

// The minimum size wins over the screen: a width of 300 in a room of 200 becomes 200, but 220 if
// the minimum is 220.
Vec2 Popup::fitted_size(Vec2 size) const {
  const Vec2 min = get_combined_minimum_size();
  const Vec2 room = screen();
  return {std::max(std::min(size.x, room.x), min.x), std::max(std::min(size.y, room.y), min.y)};
}

Rect2 Popup::kept_on_screen(Vec2 screen_position, Vec2 size) const {
  const Vec2 s = fitted_size(size);
  const Vec2 room = screen();
  // At x = 280 on a 320-wide screen, a 100-wide popup moves to 220. The inner max keeps the upper
  // bound from falling below 0, which std::clamp does not allow; an oversized popup starts at 0.
  return {Vec2{std::clamp(screen_position.x, 0.0f, std::max(0.0f, room.x - s.x)),
               std::clamp(screen_position.y, 0.0f, std::max(0.0f, room.y - s.y))},
          s};
}

void Popup::place(Rect2 screen_rect) {
  set_global_position(screen_rect.position);
  set_size(screen_rect.size);
}

void Popup::open_with_rect(Rect2 screen_rect) {
  about_to_show.emit();
  place(screen_rect);
  show();
  update_layout();
}

void Popup::popup() {
  placement_ = Placement::AS_IS;
  open_with_rect(get_global_rect());
}

void Popup::place_centered(Vec2 size) {
  placement_ = Placement::CENTERED;
  placed_size_ = size;
  const Vec2 s = fitted_size(size);
  const Vec2 room = screen();
  place({Vec2{std::floor((room.x - s.x) / 2.0f), std::floor((room.y - s.y) / 2.0f)}, s});
}

void Popup::popup_centered(Vec2 size) {
  // Emitted before measuring, so content that a handler adds counts towards the centred size.
  about_to_show.emit();
  place_centered(size);
  show();
  update_layout();
}

void Popup::popup_at(Vec2 screen_position, Vec2 size) {
  placement_ = Placement::AT;
  placed_at_ = screen_position;
  placed_size_ = size;
  open_with_rect(kept_on_screen(screen_position, size));
}

void Popup::_screen_resized() {
  switch (placement_) {
    case Placement::CENTERED:
      place_centered(placed_size_);
      break;
    case Placement::AT:
      place(kept_on_screen(placed_at_, placed_size_));
      break;
    case Placement::AS_IS:
      break;
  }
}

void Popup::_visibility_changed() {
  Gui* gui = get_gui();
  // Runs for both directions: showing reports to the Gui, if there is one, and hiding emits
  // popup_hide.
  if (visible) {
    if (gui) gui->popup_shown(this);
    if (FrameNotes::enabled()) FrameNotes::add("popup " + get_name(), 0.0);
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
