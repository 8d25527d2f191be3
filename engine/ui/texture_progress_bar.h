#pragma once
// A gauge drawn with pictures (HUD health and experience, slot cooldowns): the
// `under` picture, then the part of `progress` its value fills, then `over` on top.
// Radial modes fill like a clock hand sweeping from the top. Without pictures it
// draws plain rectangles in the tints, so a gauge shows before its art exists.

#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/texture_region.h"
#include "engine/ui/progress_bar.h"

namespace engine::ui {

class TextureProgressBar : public Range {
 public:
  enum class Fill {
    LEFT_TO_RIGHT,
    RIGHT_TO_LEFT,
    TOP_TO_BOTTOM,
    BOTTOM_TO_TOP,
    CLOCKWISE,
    COUNTER_CLOCKWISE
  };

  explicit TextureProgressBar(std::string name = {});

  TextureRegion texture_under;
  TextureRegion texture_progress;
  TextureRegion texture_over;
  Color tint_under;
  Color tint_progress;
  Color tint_over;
  Fill fill_mode = Fill::LEFT_TO_RIGHT;
  // True: the pictures stretch to the rect; false: the minimum size is theirs.
  bool expand = false;

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "TextureProgressBar"; }
  void _draw(Canvas& canvas) override;

 private:
  void draw_radial(Canvas& canvas, const Rect2& rect);

  // Reused by every radial draw, so that a steady gauge allocates nothing.
  std::vector<Vec2> rim_;
  std::vector<CanvasVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine::ui
