#pragma once
// Shows part of a taller (or wider) child through its rect, which clips it. The
// wheel scrolls it, as does dragging the scroll bar, a press on the bar's track (a
// page), Page Up and Page Down while the focus is inside, the arrows while it has
// the focus itself, and a touch drag over content that does not take presses. A
// control inside that takes the focus is scrolled into view. The content is as
// wide as the container (less the bar) unless horizontal scrolling is on.

#include "engine/ui/container.h"

namespace engine::ui {

class ScrollContainer : public Container {
 public:
  explicit ScrollContainer(std::string name = {});

  bool horizontal_enabled = false;
  bool vertical_enabled = true;
  // Pixels per wheel step and per arrow press.
  float scroll_step = 16.0f;
  // Pixels kept between a focused control and the edge it was scrolled to.
  float follow_margin = 2.0f;

  float get_v_scroll() const { return v_; }
  float get_h_scroll() const { return h_; }
  void set_v_scroll(float pixels);
  void set_h_scroll(float pixels);
  float get_max_v_scroll() const;
  float get_max_h_scroll() const;
  // Scrolls the least that shows `control` (a descendant) whole.
  void ensure_control_visible(const Control& control);

  // The area the content is seen through (the rect less the bars).
  Vec2 get_viewport_size() const;
  Rect2 v_bar_rect() const;
  Rect2 v_grabber_rect() const;

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "ScrollContainer"; }
  void _draw(Canvas& canvas) override;

 protected:
  void sort_children() override;
  void _gui_input(const UiEvent& event) override;
  void _descendant_focused(Control& focused) override;

 private:
  float bar_width() const;
  bool v_bar_shown() const { return vertical_enabled && content_.y > get_size().y; }
  bool h_bar_shown() const { return horizontal_enabled && content_.x > get_size().x; }

  Vec2 content_;
  float v_ = 0.0f;
  float h_ = 0.0f;
  Handle<Control> follow_;
  enum class Drag { NONE, GRABBER, CONTENT } drag_ = Drag::NONE;
  float drag_offset_ = 0.0f;
};

}  // namespace engine::ui
