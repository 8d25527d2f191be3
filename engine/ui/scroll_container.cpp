/*
 * Lays its content out at a negative offset, so that scrolling is a matter of changing v_ or h_
 * and placing the children again. sort_children() measures the content into content_, and from
 * that follow whether the bars show, the viewport size and the scroll limits. Input changes the
 * offsets through set_v_scroll() and set_h_scroll(), which clamp them and lay out again. A newly
 * focused descendant is brought into view at once and, through follow_, once more after the next
 * layout.
 */
#include "engine/ui/scroll_container.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/gui.h"
#include "engine/ui/painter.h"

namespace engine::ui {

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
  clip_contents = true;
  mouse_filter = MouseFilter::PASS;
}

float ScrollContainer::bar_width() const {
  return float(get_theme_constant("scroll_width"));
}

// A shown bar takes its width and a one pixel gap. Whether it shows depends on content_, so the
// result is current only once sort_children() has measured.
Vec2 ScrollContainer::get_viewport_size() const {
  Vec2 v = get_size();
  if (v_bar_shown()) v.x -= bar_width() + 1.0f;
  if (h_bar_shown()) v.y -= bar_width() + 1.0f;
  return {std::max(0.0f, v.x), std::max(0.0f, v.y)};
}

float ScrollContainer::get_max_v_scroll() const {
  return std::max(0.0f, content_.y - get_viewport_size().y);
}

float ScrollContainer::get_max_h_scroll() const {
  return std::max(0.0f, content_.x - get_viewport_size().x);
}

void ScrollContainer::set_v_scroll(float pixels) {
  v_ = std::round(std::clamp(pixels, 0.0f, get_max_v_scroll()));
  sort_children();
}

void ScrollContainer::set_h_scroll(float pixels) {
  h_ = std::round(std::clamp(pixels, 0.0f, get_max_h_scroll()));
  sort_children();
}

Vec2 ScrollContainer::get_minimum_size() const {
  // Along a scrolling axis the content may be any size; across it, it must fit.
  const Vec2 child = largest_child_minimum();
  Vec2 m{horizontal_enabled ? 0.0f : child.x, vertical_enabled ? 0.0f : child.y};
  // Room for the bar is counted even while it is hidden, so the minimum does not change when the
  // bar appears.
  if (vertical_enabled) m.x += bar_width() + 1.0f;
  return m;
}

void ScrollContainer::sort_children() {
  const Vec2 child = largest_child_minimum();
  // The bars depend on the content size and the content width on the bars: measure
  // against the full rect first, then against what the bar leaves.
  content_ = {get_size().x, std::max(child.y, get_size().y)};
  // Size 100x80, a child minimum of 60x200 and a bar width of 4: the first pass gives 100x200, so
  // the vertical bar shows and the view is 95x80; the content becomes 95x200 and scrolls up to
  // 120.
  const Vec2 view = get_viewport_size();
  content_ = {horizontal_enabled ? std::max(child.x, view.x) : view.x, std::max(child.y, view.y)};
  v_ = std::clamp(v_, 0.0f, get_max_v_scroll());
  h_ = std::clamp(h_, 0.0f, get_max_h_scroll());
  fit_all_children({-h_, -v_, content_.x, content_.y});
  if (Control* c = follow_.get()) {
    // Cleared first, so each focus change is followed up once and later layouts leave the user's
    // scrolling alone.
    follow_.reset();
    ensure_control_visible(*c);
  }
}

void ScrollContainer::ensure_control_visible(const Control& control) {
  const Rect2 mine = get_global_rect();
  const Rect2 r = control.get_global_rect();
  const Vec2 view = get_viewport_size();
  // In content coordinates.
  const float top = r.position.y - mine.position.y + v_;
  const float bottom = top + r.size.y;
  float v = v_;
  // With a view 80 high at v 0 and a margin of 2, a control from 100 to 120 gives 122 - 80 = 42.
  // The top edge is tested second and wins when the control is taller than the view.
  if (bottom + follow_margin > v + view.y) v = bottom + follow_margin - view.y;
  if (top - follow_margin < v) v = top - follow_margin;
  const float left = r.position.x - mine.position.x + h_;
  const float right = left + r.size.x;
  float h = h_;
  if (right + follow_margin > h + view.x) h = right + follow_margin - view.x;
  if (left - follow_margin < h) h = left - follow_margin;
  v_ = std::round(std::clamp(v, 0.0f, get_max_v_scroll()));
  h_ = std::round(std::clamp(h, 0.0f, get_max_h_scroll()));
  // Places the children directly; sort_children() calls this method, and content_ is already
  // measured.
  fit_all_children({-h_, -v_, content_.x, content_.y});
}

void ScrollContainer::_descendant_focused(Control& focused) {
  ensure_control_visible(focused);
  // Content built this frame may not be laid out yet: look again after the next layout.
  follow_ = &focused;
}

Rect2 ScrollContainer::v_bar_rect() const {
  const float w = bar_width();
  return {get_size().x - w, 0.0f, w, get_viewport_size().y};
}

Rect2 ScrollContainer::v_grabber_rect() const {
  const Rect2 bar = v_bar_rect();
  if (content_.y <= 0.0f) return bar;
  // The grabber is to the bar as the view is to the content, but at least 6 pixels. Bar and view
  // 80, content 200: length 32, and at v_ 60 of 120 it sits at (80 - 32) * 60 / 120 = 24.
  const float length = std::max(6.0f, std::round(bar.size.y * get_viewport_size().y / content_.y));
  const float max = get_max_v_scroll();
  const float at = max > 0.0f ? std::round((bar.size.y - length) * v_ / max) : 0.0f;
  return {bar.position.x, bar.position.y + at, bar.size.x, length};
}

void ScrollContainer::_gui_input(const UiEvent& event) {
  const float before_v = v_, before_h = h_;
  switch (event.type) {
    case UiEvent::Type::WHEEL:
      if (event.wheel.y != 0.0f && vertical_enabled) set_v_scroll(v_ - event.wheel.y * scroll_step);
      if (event.wheel.x != 0.0f && horizontal_enabled) set_h_scroll(h_ + event.wheel.x * scroll_step);
      break;
    case UiEvent::Type::POINTER_BUTTON:
      if (event.button != MOUSE_BUTTON_LEFT) return;
      // A release ends a drag wherever it happens, and is accepted only if a drag was under way.
      if (!event.pressed) {
        const bool was = drag_ != Drag::NONE;
        drag_ = Drag::NONE;
        if (was) accept_event();
        return;
      }
      if (v_bar_shown() && v_bar_rect().grow(1.0f).has_point(event.position)) {
        const Rect2 grab = v_grabber_rect();
        if (grab.has_point(event.position)) {
          drag_ = Drag::GRABBER;
          // Remembers where the grabber was gripped, so it does not jump to the pointer on the
          // first motion.
          drag_offset_ = event.position.y - grab.position.y;
        } else {
          const float page = get_viewport_size().y;
          set_v_scroll(v_ + (event.position.y < grab.position.y ? -page : page));
        }
        accept_event();
        return;
      }
      if (event.from_touch && (v_bar_shown() || h_bar_shown())) {
        drag_ = Drag::CONTENT;
        accept_event();
      }
      return;
    case UiEvent::Type::POINTER_MOTION:
      if (drag_ == Drag::GRABBER) {
        const Rect2 bar = v_bar_rect();
        // The reverse of v_grabber_rect(): with a travel of 48 and a limit of 120, a grabber top
        // 24 below the bar's gives 24 / 48 * 120 = 60. No travel would mean dividing by zero.
        const float travel = bar.size.y - v_grabber_rect().size.y;
        if (travel > 0.0f)
          set_v_scroll((event.position.y - drag_offset_ - bar.position.y) / travel * get_max_v_scroll());
        accept_event();
      } else if (drag_ == Drag::CONTENT) {
        // The content follows the finger: moving down by 5 lowers v_ by 5. With horizontal
        // scrolling off the limit is 0, so h_ stays put.
        set_v_scroll(v_ - event.relative.y);
        set_h_scroll(h_ - event.relative.x);
        accept_event();
      }
      return;
    default:
      if (!event.pressed) return;
      if (event.is_action(UiAction::PAGE_DOWN)) set_v_scroll(v_ + get_viewport_size().y);
      if (event.is_action(UiAction::PAGE_UP)) set_v_scroll(v_ - get_viewport_size().y);
      // The arrows scroll only a container that has the focus itself (a page of text).
      if (has_focus() && event.is_action(UiAction::DOWN)) set_v_scroll(v_ + scroll_step);
      if (has_focus() && event.is_action(UiAction::UP)) set_v_scroll(v_ - scroll_step);
      break;
  }
  // What scrolled is used; what could not scroll goes on (to an outer container, or
  // to focus navigation).
  if (v_ != before_v || h_ != before_h) accept_event();
}

void ScrollContainer::_draw(Canvas& canvas) {
  if (!v_bar_shown()) return;
  Painter painter(canvas, *this);
  if (const StyleBox* track = get_theme_stylebox("scroll")) track->draw(painter, v_bar_rect());
  const Gui* gui = get_gui();
  const Vec2 pointer =
      gui ? get_global_transform().affine_inverse().xform(gui->get_mouse_position()) : Vec2{-1, -1};
  // The same widened rect as for presses, so the grabber lights up where a press would land on the
  // bar; during a drag it stays lit even if the pointer strays.
  const bool lit = drag_ == Drag::GRABBER || v_bar_rect().grow(1.0f).has_point(pointer);
  painter.rect(v_grabber_rect(), get_theme_color(lit ? "grabber_highlight" : "grabber"));
}

}  // namespace engine::ui
