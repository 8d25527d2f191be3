#pragma once
// A framed box that holds its children inside the frame: the theme's "panel" box is
// drawn over the rect and the children fill what its content margins leave.

#include "engine/ui/container.h"

namespace engine::ui {

class PanelContainer : public Container {
 public:
  explicit PanelContainer(std::string name = {}) : Container(std::move(name)) {}

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "PanelContainer"; }
  void _draw(Canvas& canvas) override;

 protected:
  void sort_children() override;
};

}  // namespace engine::ui
