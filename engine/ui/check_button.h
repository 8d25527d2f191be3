#pragma once
// A switch with a caption: the text at the left, a sliding switch at the right that
// is on while the button is toggled (toggle mode always). `toggled(on)` tells each
// change.

#include "engine/ui/button.h"

namespace engine::ui {

class CheckButton : public Button {
 public:
  explicit CheckButton(std::string name = {}, std::string text = {});

  static constexpr Vec2 SWITCH_SIZE{15.0f, 8.0f};

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "CheckButton"; }
  void _draw(Canvas& canvas) override;

  // The switch's rect in the button's space.
  Rect2 switch_rect() const;
};

}  // namespace engine::ui
