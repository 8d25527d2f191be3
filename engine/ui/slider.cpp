/*
 * Lets the user set a Range by pointer, wheel or keys, along either axis. grabber_rect() turns the
 * value into a grabber position and drag_to() does the reverse; both use the size less the
 * grabber's length as the travel, so they must change together. Changes go through Range's
 * setters, which clamp, round and emit the signal. Drawing reads the state afresh from the ratio,
 * dragging_, hover and focus.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/painter.h"

namespace engine::ui {

Slider::Slider(bool vertical_, std::string name) : Range(std::move(name)), vertical(vertical_) {
  focus_mode = FocusMode::ALL;
}

Vec2 Slider::get_minimum_size() const {
  return vertical ? Vec2{kGrabberThickness, 4.0f * kGrabberLength}
                  : Vec2{4.0f * kGrabberLength, kGrabberThickness};
}

// The first positive one counts: custom_step, then the range's own step, then a twentieth of the
// range, which is 5 for 0..100.
double Slider::key_step() const {
  if (custom_step > 0.0) return custom_step;
  if (get_step() > 0.0) return get_step();
  return (get_max() - get_min()) / 20.0;
}

Rect2 Slider::grabber_rect() const {
  const Vec2 s = get_size();
  const float ratio = float(get_as_ratio());
  if (vertical) {
    // y grows downwards, so the ratio is turned over to put the maximum at the top.
    const float y = std::round((s.y - kGrabberLength) * (1.0f - ratio));
    return {std::floor((s.x - kGrabberThickness) / 2.0f), y, kGrabberThickness, kGrabberLength};
  }
  const float x = std::round((s.x - kGrabberLength) * ratio);
  return {x, std::floor((s.y - kGrabberThickness) / 2.0f), kGrabberLength, kGrabberThickness};
}

void Slider::drag_to(Vec2 local) {
  const Vec2 s = get_size();
  const double travel = (vertical ? s.y : s.x) - kGrabberLength;
  // A slider no longer than its grabber has no travel, and the division below needs some.
  if (travel <= 0.0) return;
  // Aims the grabber's centre at the pointer. If the grabber were 8 long on a slider of 108, x 54
  // would give 50 / 100 = 0.5. Points beyond the ends are clamped by set_as_ratio().
  const double along = (vertical ? local.y : local.x) - kGrabberLength / 2.0;
  const double ratio = along / travel;
  set_as_ratio(vertical ? 1.0 - ratio : ratio);
}

void Slider::_gui_input(const UiEvent& event) {
  if (!editable) return;
  if (event.type == UiEvent::Type::POINTER_BUTTON && event.button == MOUSE_BUTTON_LEFT) {
    // Press starts the drag and release ends it; the release itself does not move the value.
    dragging_ = event.pressed;
    if (event.pressed) drag_to(event.position);
    accept_event();
    return;
  }
  if (event.type == UiEvent::Type::POINTER_MOTION && dragging_) {
    drag_to(event.position);
    accept_event();
    return;
  }
  if (event.type == UiEvent::Type::WHEEL && event.wheel.y != 0.0f) {
    set_value(get_value() + key_step() * (event.wheel.y > 0.0f ? 1.0 : -1.0));
    accept_event();
    return;
  }
  if (!event.pressed) return;
  // Just the two directions along the slider are used; the other two are not accepted. A used key
  // is accepted even at a bound, where the value no longer changes.
  const UiAction more = vertical ? UiAction::UP : UiAction::RIGHT;
  const UiAction less = vertical ? UiAction::DOWN : UiAction::LEFT;
  if (event.is_action(more)) {
    set_value(get_value() + key_step());
    accept_event();
  } else if (event.is_action(less)) {
    set_value(get_value() - key_step());
    accept_event();
  }
}

void Slider::_draw(Canvas& canvas) {
  Painter painter(canvas, *this);
  const Vec2 s = get_size();
  const Rect2 track = vertical
                          ? Rect2{std::floor((s.x - kTrackThickness) / 2.0f), 0.0f, kTrackThickness, s.y}
                          : Rect2{0.0f, std::floor((s.y - kTrackThickness) / 2.0f), s.x, kTrackThickness};
  if (const StyleBox* box = get_theme_stylebox("slider")) box->draw(painter, track);
  const Rect2 grab = grabber_rect();
  // Runs from the minimum's end (the bottom when vertical) to the grabber's centre, so the grabber
  // covers the seam.
  const Rect2 filled =
      vertical ? Rect2{track.position.x, grab.center().y, track.size.x, track.end().y - grab.center().y}
               : Rect2{track.position, {grab.center().x - track.position.x, track.size.y}};
  if (const StyleBox* box = get_theme_stylebox("grabber_area");
      box && filled.size.x > 0.0f && filled.size.y > 0.0f) {
    box->draw(painter, filled);
  }
  const char* grabber = !editable                                    ? "grabber_disabled"
                        : (dragging_ || is_hovered() || has_focus()) ? "grabber_highlight"
                                                                     : "grabber";
  painter.rect(grab, get_theme_color("grabber_outline"));
  // Drawn one pixel smaller over the outline colour, which leaves a border of it showing.
  painter.rect(grab.grow(-1.0f), get_theme_color(grabber));
  if (has_focus()) {
    if (const StyleBox* focus = get_theme_stylebox("focus")) focus->draw(painter, {{}, s});
  }
}

}  // namespace engine::ui
