#pragma once
// Keeps its children inside its rect less the margins (theme constants
// "margin_left", "margin_top", "margin_right", "margin_bottom").

#include "engine/ui/container.h"

namespace engine::ui {

class MarginContainer : public Container {
 public:
  explicit MarginContainer(std::string name = {});

  // Sets the four margin constants on this control.
  void set_margins(int left, int top, int right, int bottom);

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "MarginContainer"; }

 protected:
  void sort_children() override;
};

}  // namespace engine::ui
