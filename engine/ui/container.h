#pragma once
// A control that places its children itself: their anchors and offsets are ignored.
// Hidden and top-level children are left out of the arrangement (top-level ones keep
// their anchors, like children of a plain control).

#include "engine/ui/control.h"

namespace engine::ui {

class Container : public Control {
 public:
  using Control::Control;

 protected:
  // The child as a control the container arranges, or null (not a control, hidden,
  // top-level).
  static Control* arranged(const std::unique_ptr<Node>& child);
  // Gives the arranged children their rects.
  virtual void sort_children() = 0;
  void _layout_children() final;
  // The largest combined minimum size of the arranged children.
  Vec2 largest_child_minimum() const;
  // Every arranged child gets `rect` (margin, centre and panel containers).
  void fit_all_children(Rect2 rect);
};

}  // namespace engine::ui
