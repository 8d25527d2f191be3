#pragma once
// A picture in a control's rect: stretched, kept at its size, or scaled to fit with
// its aspect kept (icons in slots and on the chest reel).

#include "engine/render/texture_region.h"
#include "engine/ui/control.h"

namespace engine::ui {

class TextureRect : public Control {
 public:
  enum class StretchMode {
    SCALE,                 // fills the rect
    KEEP,                  // natural size, top-left
    KEEP_CENTERED,         // natural size, centred
    KEEP_ASPECT,           // as large as fits, aspect kept, top-left
    KEEP_ASPECT_CENTERED,  // as large as fits, aspect kept, centred
    KEEP_ASPECT_COVERED,   // covers the rect, aspect kept, the overflow cut
  };

  explicit TextureRect(std::string name = {});

  TextureRegion texture;
  StretchMode stretch_mode = StretchMode::KEEP_ASPECT_CENTERED;
  // False: the minimum size is the picture's size. True: any size goes.
  bool expand = false;
  bool flip_h = false;
  bool flip_v = false;

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "TextureRect"; }
  void _draw(Canvas& canvas) override;

  // Where the picture lands in the rect and the part of it shown.
  void placement(Rect2& dest, Rect2& source) const;
};

}  // namespace engine::ui
