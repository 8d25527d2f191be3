#pragma once
// How a control's background is drawn into its rect (flat colour, pixel-art frame)
// and how much room it keeps free for the content on each side.

#include <array>

#include "engine/math/color.h"
#include "engine/math/rect2.h"

namespace engine::ui {

class Painter;

class StyleBox {
 public:
  virtual ~StyleBox() = default;

  // Left, top, right, bottom: pixels between the rect's edge and the content.
  std::array<float, 4> content_margin{0, 0, 0, 0};
  void set_content_margin_all(float margin) { content_margin = {margin, margin, margin, margin}; }

  Vec2 get_minimum_size() const {
    return {content_margin[0] + content_margin[2], content_margin[1] + content_margin[3]};
  }
  Vec2 get_offset() const { return {content_margin[0], content_margin[1]}; }
  Rect2 content_rect(const Rect2& rect) const {
    return {rect.position + get_offset(), rect.size - get_minimum_size()};
  }

  // Grows (negative: shrinks) the drawn box beyond the rect: focus frames around a control.
  int expand_margin = 0;
  Rect2 drawn_rect(const Rect2& rect) const { return rect.grow(float(expand_margin)); }

  // `tint` multiplies the box's own colours (disabled looks fade through it).
  virtual void draw(Painter& painter, const Rect2& rect, Color tint = {}) const = 0;
};

}  // namespace engine::ui
