#pragma once
// Shows each child at its minimum size in the middle of its rect.

#include "engine/ui/container.h"

namespace engine::ui {

class CenterContainer : public Container {
 public:
  explicit CenterContainer(std::string name = {});

  Vec2 get_minimum_size() const override { return largest_child_minimum(); }
  std::string_view theme_type() const override { return "CenterContainer"; }

 protected:
  void sort_children() override;
};

}  // namespace engine::ui
