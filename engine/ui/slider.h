#pragma once
// A value picked by dragging a grabber along a track, by clicking the track, by the
// wheel, or with the arrows while focused (left/right for HSlider, up/down for
// VSlider, each press one `custom_step`, or the step, or a 20th of the range). The
// value is rounded to the step and `value_changed` tells each change.

#include "engine/ui/range.h"

namespace engine::ui {

class Slider : public Range {
 public:
  Slider(bool vertical, std::string name);

  bool vertical;
  bool editable = true;
  double custom_step = 0.0;

  Vec2 get_minimum_size() const override;
  bool can_take_focus() const override { return editable && Range::can_take_focus(); }
  std::string_view theme_type() const override { return "Slider"; }
  void _draw(Canvas& canvas) override;

  // The grabber's rect in the slider's space.
  Rect2 grabber_rect() const;

 protected:
  void _gui_input(const UiEvent& event) override;

 private:
  static constexpr float kGrabberLength = 5.0f;
  static constexpr float kGrabberThickness = 9.0f;
  static constexpr float kTrackThickness = 3.0f;

  double key_step() const;
  // The value under a point of the track.
  void drag_to(Vec2 local);

  bool dragging_ = false;
};

class HSlider : public Slider {
 public:
  explicit HSlider(std::string name = {}) : Slider(false, std::move(name)) {}
};

class VSlider : public Slider {
 public:
  explicit VSlider(std::string name = {}) : Slider(true, std::move(name)) {}
};

}  // namespace engine::ui
