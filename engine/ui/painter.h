#pragma once
// What controls draw their looks with: rectangles, pictures and laid-out text in the
// control's own space, cut to the part that the clipping ancestors (scroll
// containers, `clip_contents`) leave visible. The canvas has no clip of its own, so
// the cut happens here, on the axis-aligned quads the interface is made of.

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/text/text_layout.h"

namespace engine {
class Canvas;
class Texture;
}  // namespace engine

namespace engine::ui {

class Control;

class Painter {
 public:
  Painter(Canvas& canvas, const Control& control);

  Canvas& canvas() { return canvas_; }
  // Nothing of the control is visible: callers may skip their drawing.
  bool hidden() const { return clipped_ && (clip_.size.x <= 0.0f || clip_.size.y <= 0.0f); }

  void rect(Rect2 r, Color color);
  // An outline `width` pixels thick, inside `r`.
  void outline(Rect2 r, Color color, float width = 1.0f);
  void texture(const Texture& texture, Rect2 dest, Rect2 source, Color color = {});
  // Draws the glyph quads with the top-left corner of the text at `origin`; `tint`
  // multiplies the colours of the runs.
  void text(const FontStack& fonts, const TextLayout& layout, Vec2 origin, Color tint = {});
  // One glyph with the pen (top of the line) at `pen`.
  void glyph(const FontStack& fonts, const FontStack::Found& found, Vec2 pen, Color color);
  // Later draws are also cut to `local` (a text field's inside).
  void clip_to(const Rect2& local);

 private:
  // Cuts `dest` (and the matching part of `source`) to the clip; false when nothing is left.
  bool cut(Rect2& dest, Rect2* source) const;

  Canvas& canvas_;
  Rect2 clip_;
  bool clipped_ = false;
};

}  // namespace engine::ui
