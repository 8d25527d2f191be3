#pragma once
// A background: the theme's "panel" box over the control's rect. Its children keep
// their anchors (use PanelContainer to fit them inside the frame).

#include "engine/ui/control.h"

namespace engine::ui {

class Panel : public Control {
 public:
  explicit Panel(std::string name = {}) : Control(std::move(name)) {}

  std::string_view theme_type() const override { return "Panel"; }
  void _draw(Canvas& canvas) override;
};

}  // namespace engine::ui
