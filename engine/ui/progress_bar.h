#pragma once
// A bar that fills with its value: the theme's "background" box, then the "fill"
// box over the filled part, optionally the percentage as text. A display only: it
// lets the pointer through.

#include <optional>

#include "engine/ui/cached_text.h"
#include "engine/ui/range.h"

namespace engine::ui {

enum class FillMode { LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP };

// The part of `rect` filled to `ratio` (0..1) in the given direction, whole pixels.
Rect2 filled_part(const Rect2& rect, double ratio, FillMode mode);

class ProgressBar : public Range {
 public:
  explicit ProgressBar(std::string name = {});

  FillMode fill_mode = FillMode::LEFT_TO_RIGHT;
  bool show_percentage = false;
  // Tints the theme's fill when set (health red, experience blue).
  std::optional<Color> fill_color;

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "ProgressBar"; }
  void _draw(Canvas& canvas) override;

 private:
  CachedText percent_;
};

}  // namespace engine::ui
