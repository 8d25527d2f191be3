#pragma once
// A flat box in pixel-art style: a fill, a border of whole pixels, corners cut off
// by `corner_cut` pixels (1 gives the soft corner of small pixel frames) and an
// optional hard drop shadow below.

#include "engine/ui/style_box.h"

namespace engine::ui {

class StyleBoxFlat : public StyleBox {
 public:
  StyleBoxFlat() = default;
  StyleBoxFlat(Color bg, Color border, int border_width = 1, int corner_cut = 1, float content = 2.0f);

  Color bg_color{0.2f, 0.2f, 0.2f, 1.0f};
  Color border_color{0.0f, 0.0f, 0.0f, 0.0f};
  int border_width = 0;
  int corner_cut = 0;
  bool draw_center = true;
  Color shadow_color{0.0f, 0.0f, 0.0f, 0.0f};
  int shadow_size = 0;  // pixels below the box

  void draw(Painter& painter, const Rect2& rect, Color tint = {}) const override;
};

}  // namespace engine::ui
