/*
 * Shows a label inside a themed frame, sized to its text and kept on the screen. show_text
 * measures the label, decides on wrapping, then places and shows the panel. The minimum size adds
 * the frame's share around the label and the layout takes it off again, so those two methods must
 * agree on the same style box.
 */
#include "engine/ui/tooltip_panel.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/painter.h"

namespace engine::ui {

TooltipPanel::TooltipPanel() : Control("tooltip") {
  mouse_filter = MouseFilter::IGNORE;
  // Above every screen of its layer.
  z_index = 4000;
  z_as_relative = false;
  label_ = add_child(std::make_unique<Label>("label"));
  start_hidden();
}

// Changes the text alone; the wrapping, size and position chosen by show_text are not worked out
// again here.
void TooltipPanel::set_text(const std::string& text) {
  label_->set_text(text);
}

const std::string& TooltipPanel::get_text() const {
  return label_->get_text();
}

void TooltipPanel::show_text(const std::string& text, Vec2 anchor, Vec2 screen_size, const Control& source) {
  // The font comes first because the width measured below depends on it. Wrapping and the minimum
  // width left by an earlier long text are cleared too, or they would distort the measurement.
  label_->add_font_override(source.get_theme_font());
  label_->set_text(text);
  label_->autowrap = false;
  label_->custom_minimum_size = {};
  if (label_->get_combined_minimum_size().x > max_width) {
    // Wraps at the widest a tooltip may be.
    label_->autowrap = true;
    label_->custom_minimum_size.x = max_width;
  }
  const Vec2 size = get_combined_minimum_size();
  // On a 480-wide screen a 120-wide tooltip can start at 360 at most, so an anchor at 400 moves
  // back to 360. The inner max keeps the upper bound from going below 0, which std::clamp doesn't
  // allow; a tooltip wider than the screen starts at 0.
  const Vec2 at{std::clamp(anchor.x, 0.0f, std::max(0.0f, screen_size.x - size.x)),
                std::clamp(anchor.y, 0.0f, std::max(0.0f, screen_size.y - size.y))};
  set_anchors_preset(LayoutPreset::TOP_LEFT);
  set_position(at);
  set_size(size);
  show();
  update_layout();
}

Vec2 TooltipPanel::get_minimum_size() const {
  const StyleBox* panel = get_theme_stylebox("panel");
  return label_->get_combined_minimum_size() + (panel ? panel->get_minimum_size() : Vec2{});
}

void TooltipPanel::_layout_children() {
  const StyleBox* panel = get_theme_stylebox("panel");
  const Rect2 all{{}, get_size()};
  fit_child_in_rect(*label_, panel ? panel->content_rect(all) : all);
}

void TooltipPanel::_draw(Canvas& canvas) {
  if (const StyleBox* panel = get_theme_stylebox("panel")) {
    Painter painter(canvas, *this);
    panel->draw(painter, {{}, get_size()});
  }
}

}  // namespace engine::ui
